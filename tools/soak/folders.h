// Folders of the tools' own, and the few file operations they need beyond the game's.
#pragma once

#include <string>
#include <vector>

// A new folder under the system's temporary folder, removed with its contents at the end of its life.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& Path() const { return path_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

  // Empties it.
  void Clear() const;

 private:
  std::string path_;
};

// Copies every file of one folder into another, replacing those of the same name.
void CopyFiles(const std::string& from, const std::string& to);

void WriteFile(const std::string& path, const std::string& contents);

// The names of the files in a folder, sorted.
std::vector<std::string> FileNames(const std::string& folder);
