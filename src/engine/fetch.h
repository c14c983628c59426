// An HTTP request as something a sequence can wait for. The request is abandoned when the sequence ends.
//
//   Fetch fetch(request);
//   const Http::Response response = co_await fetch;
#pragma once

#include <memory>
#include <optional>

#include "engine/sequence.h"
#include "platform/http.h"

class Fetch {
 public:
  explicit Fetch(Http::Request request) : transfer_(Http::Current().Start(std::move(request))) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> coroutine) {
    Wait& wait = coroutine.promise().wait;
    wait = NextFrame();
    wait.condition = [this] { return (response_ = transfer_->Poll()).has_value(); };
  }
  Http::Response await_resume() { return std::move(*response_); }

 private:
  std::unique_ptr<Http::Transfer> transfer_;
  std::optional<Http::Response> response_;
};
