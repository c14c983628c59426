// Waits, in real time, for another thread or program.
#pragma once

#include <chrono>
#include <thread>

// False when the condition is still unmet after a time that even a busy machine does not need.
template <class Condition>
[[nodiscard]] bool Eventually(Condition isMet) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!isMet()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
