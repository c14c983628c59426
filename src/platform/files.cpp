/*
 * Reads, replaces, renames and removes whole files, and works out the folder for the player's
 * data. Reading and writing go through POSIX descriptors that close themselves, while folders,
 * renames and removals go through std::filesystem. Replace joins the pieces: it writes a temporary
 * file beside the target, flushes it to the disk and only then renames it over the target.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace Files {
namespace {

namespace fs = std::filesystem;

std::string chosenFolder;

class Descriptor {
 public:
  // O_CLOEXEC keeps the descriptor out of programs started by exec. The mode 0600 counts only when
  // O_CREAT makes the file.
  Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::error_code WriteAndFlush(const std::string& path, std::string_view contents) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return LastError();
  // One write may take only part of the contents, so the loop drops what was taken and goes on.
  // After EINTR nothing has been dropped, and the same bytes are tried again.
  while (!contents.empty()) {
    const ssize_t written = write(file.Number(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) contents.remove_prefix(written);
  }
  // The flush must succeed before Replace renames, or a power cut could leave the new name on
  // unwritten contents.
  return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::string DataFolder() {
  if (!chosenFolder.empty()) return chosenFolder;
  const std::string dataHome = Environment("XDG_DATA_HOME");
  // With HOME at /home/player and XDG_DATA_HOME unset or empty, this gives
  // /home/player/.local/share/lanternhold.
  return (dataHome.empty() ? Environment("HOME") + "/.local/share" : dataHome) + "/lanternhold";
}

void SetDataFolder(std::string folder) { chosenFolder = std::move(folder); }

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path, std::size_t most) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) return std::nullopt;
  std::string contents;
  char block[16384];
  while (contents.size() < most) {
    // The smaller bound keeps the total within `most`: for 20000, the first read asks for 16384
    // bytes and, if that is filled, the next for 3616.
    const ssize_t count = read(file.Number(), block, std::min(sizeof block, most - contents.size()));
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(block, count);
  }
  return contents;
}

std::error_code Replace(const std::string& path, std::string_view contents) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);

  // In the target's own folder, so the rename stays within one file system and swaps the files in
  // one step.
  const std::string temporary = path + ".tmp";
  if (!error) error = WriteAndFlush(temporary, contents);
  if (!error) error = Rename(temporary, path);
  if (error) unlink(temporary.c_str());
  return error;
}

std::error_code Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

std::error_code Remove(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  return error;
}

}  // namespace Files
