/*
 * Drives the curl client against a server on the same machine and checks what is sent, how
 * failures are told apart and when the library is in memory. A request is started, polled until
 * its response is there, and abandoned by destroying its transfer. The server records what it
 * received, so tests can look at both ends, and it can be told to hold its answers back.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/curl_client.h"
#include "support/loopback_server.h"
#include "support/own_process.h"

namespace {

using namespace std::chrono_literals;

Http::Response Finish(Http::Transfer& transfer) {
  while (!transfer.Poll()) std::this_thread::sleep_for(1ms);
  return *transfer.Poll();
}

bool CurlIsLoaded() {
  // RTLD_NOLOAD gives a handle only if the library is already in memory. That handle counts as a
  // use, so it must be closed, or the check itself would keep the library loaded.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

class HttpTest : public testing::Test {
 protected:
  // The temporary transfer lives until the end of the full expression, so it outlasts the polling
  // in Finish.
  Http::Response Exchange(Http::Request request) { return Finish(*client->Start(std::move(request))); }

  std::shared_ptr<Http::Client> client = Http::NewCurlClient();
  LoopbackServer server{[](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    if (request.path == "/missing") return {404, "no"};
    return {200, request.method + " 公告"};
  }};
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAsGiven) {
  const std::string body = std::string(200'000, 'x') + "%7b";
  EXPECT_EQ(Exchange({server.Url() + "/notice"}).text, "GET 公告");
  EXPECT_EQ(Exchange({server.Url() + "/save/a/B", body, {{"pd", "token"}}}).text, "POST 公告");
  // An empty body still makes a POST; only a request without a body, as the first one, is a GET.
  EXPECT_EQ(Exchange({server.Url() + "/load/a/B", ""}).text, "POST 公告");

  const std::vector<LoopbackServer::Request> seen = server.Requests();
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[1].path, "/save/a/B");
  EXPECT_EQ(seen[1].headers.at("pd"), "token");
  // Compared inside EXPECT_TRUE, so that a failure does not print 200,000 characters.
  EXPECT_TRUE(seen[1].body == body);
  EXPECT_EQ(seen[2].body, "");
}

TEST_F(HttpTest, TellsAnErrorStatusFromANetworkError) {
  const Http::Response missing = Exchange({server.Url() + "/missing"});
  EXPECT_TRUE(missing.isHttpError && !missing.isNetworkError);
  EXPECT_EQ(missing.status, 404);

  // A port where no server is expected, a scheme other than HTTP, an empty address, and an answer
  // over its size limit: "GET 公告" takes 10 bytes where 5 are allowed.
  const Http::Request hopeless[] = {{"http://127.0.0.1:1/secret"},
                                    {"file:///etc/passwd"},
                                    {""},
                                    {.url = server.Url() + "/secret", .maxAnswerSize = 5}};
  for (const Http::Request& request : hopeless) {
    const Http::Response response = Exchange(request);
    EXPECT_TRUE(response.isNetworkError && !response.isHttpError) << request.url;
    EXPECT_EQ(response.text, "");
    // The error text must not repeat the path of the address, which may hold private data.
    EXPECT_EQ(response.error.find("secret"), std::string::npos);
  }
}

TEST(Http, WithoutItsLibraryEveryRequestFailsAsANetworkErrorThatSaysWhy) {
  const std::shared_ptr<Http::Client> client = Http::NewCurlClient("libcurl-missing.so.4");
  // The second request must fail with the same explanation as the first.
  for (int request = 0; request < 2; ++request) {
    const Http::Response response = Finish(*client->Start({"http://127.0.0.1:1/notice"}));
    EXPECT_TRUE(response.isNetworkError && !response.isHttpError);
    EXPECT_NE(response.error.find("libcurl-missing.so.4"), std::string::npos) << response.error;
  }
}

TEST_F(HttpTest, AnHttpsServerIsSpokenToButNotTrustedUnlessItsCertificateIsVerified) {
  LoopbackServer stranger({}, LoopbackServer::Security::selfSigned);
  const Http::Response response = Exchange({stranger.Url() + "/save/a/B", "secret", {{"pd", "token"}}});
  EXPECT_TRUE(response.isNetworkError);
  EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
  // The connection ends before the request is sent, so neither the token nor the body reaches the
  // stranger.
  EXPECT_TRUE(stranger.Requests().empty());
}

TEST_F(HttpTest, ASilentServerMakesNobodyWaitAndRunsOutOfTime) {
  server.Hold(true);
  const auto start = std::chrono::steady_clock::now();
  auto abandoned = client->Start({.url = server.Url(), .timeLimit = 60});
  while (server.Requests().empty()) ASSERT_FALSE(abandoned->Poll());
  abandoned.reset();
  EXPECT_TRUE(Exchange({.url = server.Url(), .timeLimit = 0.2f}).isNetworkError);
  // Well below the 60 seconds the abandoned request was allowed, so dropping it cannot have waited
  // for its end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
}

// Its thirty-odd libraries stay in memory only while a request is under way, or for good once one was abandoned: by
// this test or any other of the process, so it has one of its own.
TEST_F(HttpTest, TheLibraryIsLoadedOnlyWhileARequestIsUnderWay) {
  InOwnProcess([this] {
    ASSERT_FALSE(CurlIsLoaded());
    for (int request = 0; request < 2; ++request) {
      std::unique_ptr<Http::Transfer> transfer = client->Start({server.Url() + "/notice"});
      EXPECT_TRUE(CurlIsLoaded());
      EXPECT_EQ(Finish(*transfer).text, "GET 公告");
      // The transfer keeps the library in memory even after its response was read, so it has to go
      // before the check.
      transfer.reset();
      EXPECT_FALSE(CurlIsLoaded());
    }

    server.Hold(true);
    std::unique_ptr<Http::Transfer> abandoned = client->Start({.url = server.Url(), .timeLimit = 60});
    while (server.Requests().size() < 3) ASSERT_FALSE(abandoned->Poll());
    // The loop above left two requests at the server, so the third is the one abandoned here.
    abandoned.reset();
    EXPECT_TRUE(CurlIsLoaded());
  });
}

}  // namespace
