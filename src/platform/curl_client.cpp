#include "platform/curl_client.h"

#include <curl/curl.h>

namespace Http {
namespace {

constexpr long kFirstErrorStatus = 400;

Response NetworkError(std::string error) { return {.isNetworkError = true, .error = std::move(error)}; }

class CurlTransfer : public Transfer {
 public:
  explicit CurlTransfer(Request request) : request_(std::move(request)) {
    Configure();
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) response_ = NetworkError("the request could not start");
  }

  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  ~CurlTransfer() override {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
  }

  std::optional<Response> Poll() override {
    if (response_) return response_;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK) {
      response_ = NetworkError(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      response_ = Finish(message->data.result);
    }
    return response_;
  }

 private:
  void Configure() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Already curl's defaults; a save and its password's digest go only to the server that the certificate names.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit * 1000));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Or abandoning a request would wait for its name look-up to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (request_.body) {
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->data());
    }
    // To curl, "name:" removes a header and "name;" sends an empty one.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request_.headers) {
      headers_ = curl_slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (count > self.request_.maxAnswerSize - self.answer_.size()) return CURL_WRITEFUNC_ERROR;
    self.answer_.append(bytes, count);
    return count;
  }

  Response Finish(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return NetworkError("the answer is too long");
    if (code != CURLE_OK) return NetworkError(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    const bool isError = status >= kFirstErrorStatus;
    return {.isHttpError = isError,
            .status = static_cast<int>(status),
            .text = std::move(answer_),
            .error = isError ? "status " + std::to_string(status) : ""};
  }

  const Request request_;
  CURL* easy_ = curl_easy_init();
  CURLM* multi_ = curl_multi_init();
  curl_slist* headers_ = nullptr;
  std::string answer_;
  std::optional<Response> response_;
};

class CurlClient : public Client {
 public:
  std::unique_ptr<Transfer> Start(Request request) override {
    return std::make_unique<CurlTransfer>(std::move(request));
  }
};

}  // namespace

std::shared_ptr<Client> NewCurlClient() { return std::make_shared<CurlClient>(); }

}  // namespace Http
