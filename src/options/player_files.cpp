/*
 * Write keeps the set of files whose latest attempt failed, beside a flag that the listener has
 * been called. Together they turn a run of failures, over however many files, into one warning.
 */
#include "options/player_files.h"

#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace PlayerFiles {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::function<void()> failureListener;
std::set<std::string> unwritten;  // The files whose latest write failed.
bool playerKnows = false;

}  // namespace

std::string Path(std::string_view name) { return fmt::format("{}/{}", Files::DataFolder(), name); }

std::optional<std::string> Read(std::string_view name) {
  std::optional<std::string> text = Files::Read(Path(name));
  if (!text) return std::nullopt;
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  // Line ends go wherever they stand, so "ab\r\ncd" comes back as "abcd".
  std::erase_if(*text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

bool Write(std::string_view name, std::string_view contents) {
  const std::string path = Path(name);
  const std::error_code error = Files::Replace(path, contents);
  if (!error) {
    unwritten.erase(std::string(name));
    // With two files failing, writing one leaves the other in the set, and the warning stays
    // spent.
    if (unwritten.empty()) playerKnows = false;
    return true;
  }
  Log::Error("cannot write {}: {}", path, error.message());
  unwritten.emplace(name);
  // The listener is tested first: a failure without one leaves the flag false, so a listener set
  // later still hears of the next.
  if (failureListener && !std::exchange(playerKnows, true)) failureListener();
  return false;
}

void SetFailureListener(std::function<void()> listener) { failureListener = std::move(listener); }

void Reset() {
  failureListener = {};
  unwritten.clear();
  playerKnows = false;
}

}  // namespace PlayerFiles
