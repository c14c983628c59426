/*
 * Keeps a run's latest steps in one shared buffer and prints them to standard error when the run
 * dies or stalls. Note fills the buffer and stamps the time, while Start hooks the sanitizer's
 * death callback and launches a thread that compares that stamp with the limit each second. Both
 * report through the same Print.
 */
#include "soak/watch.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

// Weak, so that a build without a sanitizer still links and the address is null there.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace Watch {
namespace {

using Steady = std::chrono::steady_clock;

// A run that makes no progress for this long is stuck for good.
constexpr auto kHang = std::chrono::seconds(180);

// The last actions, for the report of a crash or a hang; written by play, read by the watchdog and the sanitizer.
class Recent {
 public:
  void Note(std::string action) {
    const std::lock_guard lock(mutex_);
    lines_[next_++ % lines_.size()] = std::move(action);
    progress_ = Steady::now().time_since_epoch().count();
  }

  Steady::duration SinceProgress() const {
    return Steady::now() - Steady::time_point(Steady::duration(progress_.load()));
  }

  void Print(const char* why) {
    const std::lock_guard lock(mutex_);
    std::fprintf(stderr, "soak: %s; the last actions were:\n", why);
    // Oldest first: with 30 notes taken, i runs from 6 to 29, reading slots 6 to 23 and then 0 to
    // 5.
    for (std::size_t i = next_ > lines_.size() ? next_ - lines_.size() : 0; i < next_; ++i) {
      std::fprintf(stderr, "  %s\n", lines_[i % lines_.size()].c_str());
    }
    std::fflush(stderr);
  }

 private:
  std::mutex mutex_;
  std::array<std::string, 24> lines_;
  std::size_t next_ = 0;
  // Atomic because the watchdog reads it without the mutex.
  std::atomic<Steady::rep> progress_{Steady::now().time_since_epoch().count()};
};

Recent recent;

class Watchdog {
 public:
  Watchdog()
      : thread_([](std::stop_token stop) {
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (recent.SinceProgress() > kHang) {
              recent.Print("hang: no step has ended for three minutes");
              // Skips static destructors, since destroying the watchdog here would make this
              // thread join itself.
              std::_Exit(3);
            }
          }
        }) {}

 private:
  std::jthread thread_;
};

}  // namespace

void Note(std::string step) { recent.Note(std::move(step)); }

void PrintRecent(const std::string& why) { recent.Print(why.c_str()); }

void Start() {
  static bool started = false;
  if (std::exchange(started, true)) return;
  if (__sanitizer_set_death_callback)
    __sanitizer_set_death_callback([] { recent.Print("the sanitizer stopped the run"); });
  static const Watchdog watchdog;
}

}  // namespace Watch
