#include "support/loopback_server.h"

#include <httplib.h>

struct LoopbackServer::State {
  void Serve(const httplib::Request& asked, std::string body, httplib::Response& response) {
    const Request request{asked.method, asked.path, {asked.headers.begin(), asked.headers.end()}, std::move(body)};
    std::unique_lock lock(mutex);
    requests.push_back(request);
    released.wait(lock, [this] { return !held; });
    lock.unlock();
    const Reply reply = handler(request);
    response.status = reply.status;
    response.set_content(reply.text, "text/plain; charset=utf-8");
  }

  std::function<Reply(const Request&)> handler;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler) : state_(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  State& state = *state_;
  state.handler = std::move(handler);
  state.server.set_keep_alive_max_count(1);
  state.server.Get(
      ".*", [&state](const httplib::Request& asked, httplib::Response& response) { state.Serve(asked, "", response); });
  // Read by hand, as the library would refuse a form of more than a few kilobytes.
  state.server.Post(
      ".*", [&state](const httplib::Request& asked, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t count) {
          body.append(bytes, count);
          return true;
        });
        state.Serve(asked, std::move(body), response);
      });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("no loopback port is free");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  Hold(false);
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

void LoopbackServer::Hold(bool held) {
  const std::lock_guard lock(state_->mutex);
  state_->held = held;
  state_->released.notify_all();
}
