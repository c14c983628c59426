// Whole files, read and replaced safely, and the folder that keeps the player's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

// $XDG_DATA_HOME/lanternhold, unless a tool or a test chose another.
std::string DataFolder();
void SetDataFolder(std::string folder);

bool Exists(const std::string& path);

// Nothing when the file is missing or cannot be read. Past `most` bytes the rest is left unread.
std::optional<std::string> Read(const std::string& path, std::size_t most = std::string::npos);

// Leaves the old file or the new one, whenever the program dies or the disk fills. Makes the folder if need be.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view contents);

[[nodiscard]] std::error_code Rename(const std::string& from, const std::string& to);

// Removing a file that does not exist succeeds.
[[nodiscard]] std::error_code Remove(const std::string& path);

}  // namespace Files
