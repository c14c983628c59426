// The save and the options as files in the data folder, and the warning when they cannot be written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace PlayerFiles {

std::string Path(std::string_view name);

// The file's lines joined, without a byte-order mark. Nothing when it is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);

// Replaces the file atomically. A failure is logged and gives false.
bool Write(std::string_view name, std::string_view contents);

// Tells the player of a failed write: called once, and not again until every file that failed has been written.
void SetFailureListener(std::function<void()> listener);

// Back to before the first write: no listener, and no failed write that the player was told of.
void Reset();

}  // namespace PlayerFiles
