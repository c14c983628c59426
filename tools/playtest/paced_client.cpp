/*
 * Wraps the curl client so that a pending request holds up the frame that polls it, for at most
 * one frame's length of real time. The client starts a transfer for each request, or one with
 * nothing behind it when no server is set, which fails at its first poll.
 */
#include "playtest/paced_client.h"

#include <chrono>
#include <thread>

#include "platform/curl_client.h"
#include "platform/settings.h"

namespace {

using Duration = std::chrono::duration<float>;

class PacedTransfer : public Http::Transfer {
 public:
  PacedTransfer(std::unique_ptr<Http::Transfer> real, Duration frame) : real_(std::move(real)), frame_(frame) {}

  std::optional<Http::Response> Poll() override {
    if (!real_) return Http::Response{.isNetworkError = true, .error = "no server"};
    const auto start = std::chrono::steady_clock::now();
    std::optional<Http::Response> response;
    // Polls at least once, even with no time to spare. An empty result means that the next poll
    // has to ask again.
    while (!(response = real_->Poll()) && std::chrono::steady_clock::now() - start < frame_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return response;
  }

 private:
  std::unique_ptr<Http::Transfer> real_;
  Duration frame_;
};

class PacedClient : public Http::Client {
 public:
  explicit PacedClient(Duration frame) : frame_(frame) {}

  std::unique_ptr<Http::Transfer> Start(Http::Request request) override {
    // Read at each request, so a changed server setting holds from the next one on.
    const bool hasServer = !platform::Settings().server.empty();
    return std::make_unique<PacedTransfer>(hasServer ? real_->Start(std::move(request)) : nullptr, frame_);
  }

 private:
  std::shared_ptr<Http::Client> real_ = Http::NewCurlClient();
  Duration frame_;
};

}  // namespace

std::shared_ptr<Http::Client> NewPacedClient(float frameSeconds) {
  return std::make_shared<PacedClient>(Duration(frameSeconds));
}
