#include "platform/curl_client.h"

#include <curl/curl.h>

#include "platform/shared_library.h"

namespace Http {
namespace {

constexpr long kFirstErrorStatus = 400;

// libcurl brings some thirty libraries of TLS, compression and directory services with it. Only the notice and the
// cloud save need it, so it is loaded with the first request, not at every start, and let go again once no request is
// under way. A request abandoned before its end may leave a name look-up running in the library's code: from then on
// the library stays.
struct Curl {
  explicit Curl(std::string name) : library(std::move(name)) {}
  Curl(const Curl&) = delete;
  Curl& operator=(const Curl&) = delete;

  ~Curl() {
    if (isPinned || !library.Error().empty()) return;
    globalCleanup();  // Pairs with the set-up that the first curl_easy_init made.
    library.Unload();
  }

  SharedLibrary library;
  bool isPinned = false;
  decltype(&curl_global_cleanup) globalCleanup = library.Find<decltype(curl_global_cleanup)>("curl_global_cleanup");
  decltype(&curl_easy_init) easyInit = library.Find<decltype(curl_easy_init)>("curl_easy_init");
  decltype(&curl_easy_setopt) easySetopt = library.Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
  decltype(&curl_easy_getinfo) easyGetinfo = library.Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
  decltype(&curl_easy_strerror) easyStrerror = library.Find<decltype(curl_easy_strerror)>("curl_easy_strerror");
  decltype(&curl_easy_cleanup) easyCleanup = library.Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
  decltype(&curl_multi_init) multiInit = library.Find<decltype(curl_multi_init)>("curl_multi_init");
  decltype(&curl_multi_add_handle) multiAddHandle =
      library.Find<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
  decltype(&curl_multi_perform) multiPerform = library.Find<decltype(curl_multi_perform)>("curl_multi_perform");
  decltype(&curl_multi_info_read) multiInfoRead = library.Find<decltype(curl_multi_info_read)>("curl_multi_info_read");
  decltype(&curl_multi_strerror) multiStrerror = library.Find<decltype(curl_multi_strerror)>("curl_multi_strerror");
  decltype(&curl_multi_remove_handle) multiRemoveHandle =
      library.Find<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
  decltype(&curl_multi_cleanup) multiCleanup = library.Find<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
  decltype(&curl_slist_append) slistAppend = library.Find<decltype(curl_slist_append)>("curl_slist_append");
  decltype(&curl_slist_free_all) slistFreeAll = library.Find<decltype(curl_slist_free_all)>("curl_slist_free_all");
};

Response NetworkError(std::string error) { return {.isNetworkError = true, .error = std::move(error)}; }

// What a request gets when libcurl cannot be loaded.
class FailedTransfer : public Transfer {
 public:
  explicit FailedTransfer(std::string error) : response_(NetworkError(std::move(error))) {}
  std::optional<Response> Poll() override { return response_; }

 private:
  Response response_;
};

class CurlTransfer : public Transfer {
 public:
  CurlTransfer(std::shared_ptr<Curl> curl, Request request)
      : curl_(*curl), keep_(std::move(curl)), request_(std::move(request)) {
    Configure();
    if (curl_.multiAddHandle(multi_, easy_) != CURLM_OK) response_ = NetworkError("the request could not start");
  }

  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  ~CurlTransfer() override {
    if (!response_) keep_->isPinned = true;
    curl_.multiRemoveHandle(multi_, easy_);
    curl_.easyCleanup(easy_);
    curl_.multiCleanup(multi_);
    curl_.slistFreeAll(headers_);
  }

  std::optional<Response> Poll() override {
    if (response_) return response_;
    int count = 0;
    if (const CURLMcode code = curl_.multiPerform(multi_, &count); code != CURLM_OK) {
      response_ = NetworkError(curl_.multiStrerror(code));
    } else if (const CURLMsg* message = curl_.multiInfoRead(multi_, &count)) {
      response_ = Finish(message->data.result);
    }
    return response_;
  }

 private:
  void Configure() {
    const auto set = [this](CURLoption option, auto value) { curl_.easySetopt(easy_, option, value); };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Already curl's defaults; a save and its password's digest go only to the server that the certificate names.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit * 1000));
    set(CURLOPT_NOSIGNAL, 1L);
    // Or abandoning a request would wait for its name look-up to end.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    if (request_.body) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      set(CURLOPT_POSTFIELDS, request_.body->data());
    }
    // To curl, "name:" removes a header and "name;" sends an empty one.
    headers_ = curl_.slistAppend(headers_, "Expect:");
    for (const auto& [name, value] : request_.headers) {
      headers_ = curl_.slistAppend(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    set(CURLOPT_HTTPHEADER, headers_);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (count > self.request_.maxAnswerSize - self.answer_.size()) return CURL_WRITEFUNC_ERROR;
    self.answer_.append(bytes, count);
    return count;
  }

  Response Finish(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return NetworkError("the answer is too long");
    if (code != CURLE_OK) return NetworkError(curl_.easyStrerror(code));
    long status = 0;
    curl_.easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    const bool isError = status >= kFirstErrorStatus;
    return {.isHttpError = isError,
            .status = static_cast<int>(status),
            .text = std::move(answer_),
            .error = isError ? "status " + std::to_string(status) : ""};
  }

  const Curl& curl_;
  const std::shared_ptr<Curl> keep_;
  const Request request_;
  CURL* easy_ = curl_.easyInit();
  CURLM* multi_ = curl_.multiInit();
  curl_slist* headers_ = nullptr;
  std::string answer_;
  std::optional<Response> response_;
};

class CurlClient : public Client {
 public:
  explicit CurlClient(std::string library) : library_(std::move(library)) {}

  std::unique_ptr<Transfer> Start(Request request) override {
    std::shared_ptr<Curl> curl = curl_.lock();
    if (!curl) curl_ = curl = std::make_shared<Curl>(library_);
    if (const std::string& error = curl->library.Error(); !error.empty()) {
      return std::make_unique<FailedTransfer>("the network library cannot be loaded: " + error);
    }
    return std::make_unique<CurlTransfer>(std::move(curl), std::move(request));
  }

 private:
  std::string library_;
  std::weak_ptr<Curl> curl_;  // Held by the transfers under way, so that one may outlive its client.
};

}  // namespace

std::shared_ptr<Client> NewCurlClient(std::string library) { return std::make_shared<CurlClient>(std::move(library)); }

}  // namespace Http
