// playtest: the game with no window, driven by one command a line (playtest/protocol.h).

#include <cstdlib>
#include <iostream>

#include "playtest/driver.h"
#include "playtest/protocol.h"

namespace {

constexpr const char* kUsage =
    "usage: playtest --save-dir DIR [--seed N] [--now 2026-01-15T12:00:00] [--assets DIR] [--server URL]";

// An empty value leaves the option as it was and gives false, so a word that does not parse is
// refused just like an unknown name.
template <class Value>
bool Assign(Value& option, const std::optional<Value>& value) {
  if (value) option = *value;
  return value.has_value();
}

bool Set(DriverOptions& options, std::string_view name, const std::string& value) {
  if (name == "--seed") return Assign(options.seed, ParseWord<std::uint64_t>(value));
  if (name == "--now") return Assign(options.now, Clock::Parse(value));
  if (name == "--save-dir") return Assign(options.saveDir, {value});
  if (name == "--assets") return Assign(options.assets, {value});
  if (name == "--server") return Assign(options.server, {value});
  return false;
}

DriverOptions ReadOptions(int count, char** arguments) {
  DriverOptions options;
  // Arguments are read in pairs. A last name with no value after it meets i + 1 == count and ends
  // in the usage text.
  for (int i = 1; i < count; i += 2) {
    if (i + 1 == count || !Set(options, arguments[i], arguments[i + 1])) throw Driver::Failure(kUsage);
  }
  if (options.saveDir.empty()) throw Driver::Failure(kUsage);
  return options;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    Driver driver(ReadOptions(count, arguments));
    driver.Start();
    // Each answer is flushed by std::endl, so a program at the other end of a pipe can read it
    // before sending its next line. The loop ends when the input does.
    for (std::string line; std::getline(std::cin, line);) std::cout << Answer(driver, line) << std::endl;
  } catch (const Driver::Failure& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
