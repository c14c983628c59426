/*
 * Runs a small HTTP or HTTPS server on a thread of its own, over a state that the test's thread
 * shares with it. GET and POST both end in Serve, which records the request, waits while the
 * server is held, and then answers with what the handler returns. The destructor lets held
 * requests go before it stops the server and joins the thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

// A fresh key, and a certificate for 127.0.0.1 that it signs itself.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  // Signed last, as the signature covers the fields set above.
  X509_sign(certificate, key, EVP_sha256());
  auto server = std::make_unique<httplib::SSLServer>(certificate, key);
  // The server's TLS context keeps references of its own, so both can be let go here.
  X509_free(certificate);
  EVP_PKEY_free(key);
  if (!server->is_valid()) throw std::runtime_error("the loopback server has no certificate");
  return server;
}

}  // namespace

// `mutex` guards `held` and `requests`; the handler, server and scheme are set before the
// listening thread starts.
struct LoopbackServer::State {
  void Serve(const httplib::Request& asked, std::string body, httplib::Response& response) {
    const Request request{asked.method, asked.path, {asked.headers.begin(), asked.headers.end()}, std::move(body)};
    std::unique_lock lock(mutex);
    // Recorded before the wait, so that a test can see a held request in Requests() while its
    // client still has no answer.
    requests.push_back(request);
    released.wait(lock, [this] { return !held; });
    // The handler runs unlocked, so it may itself call Requests() or Hold() without a deadlock.
    lock.unlock();
    const Reply reply = handler(request);
    response.status = reply.status;
    response.set_content(reply.text, "text/plain; charset=utf-8");
  }

  std::function<Reply(const Request&)> handler;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::vector<Request> requests;
  std::string scheme = "http";
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, Security security)
    : state_(std::make_unique<State>()) {
  // Keeps clients that heed this variable from sending loopback requests to a proxy.
  setenv("no_proxy", "127.0.0.1", 1);
  State& state = *state_;
  state.handler = std::move(handler);
  if (security == Security::selfSigned) {
    state.server = SelfSignedServer();
    state.scheme = "https";
  } else {
    state.server = std::make_unique<httplib::Server>();
  }
  // One request per connection, so that no idle connection keeps a server thread busy when the
  // server stops.
  state.server->set_keep_alive_max_count(1);
  state.server->Get(
      ".*", [&state](const httplib::Request& asked, httplib::Response& response) { state.Serve(asked, "", response); });
  // Read by hand, as the library would refuse a form of more than a few kilobytes.
  state.server->Post(
      ".*", [&state](const httplib::Request& asked, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t count) {
          body.append(bytes, count);
          return true;
        });
        state.Serve(asked, std::move(body), response);
      });
  // Bound before the thread starts, so the port is known to Url() as soon as the constructor
  // returns.
  state.port = state.server->bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("no loopback port is free");
  // The constructor then waits until the server runs, as a stop that came earlier would have no
  // effect and the join would not end.
  state.thread = std::thread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A request still waiting in Serve would otherwise keep the listening thread from ending, and
  // the join would hang.
  Hold(false);
  state_->server->stop();
  state_->thread.join();
}

std::string LoopbackServer::Url() const { return state_->scheme + "://127.0.0.1:" + std::to_string(state_->port); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

void LoopbackServer::Hold(bool held) {
  const std::lock_guard lock(state_->mutex);
  state_->held = held;
  state_->released.notify_all();
}
