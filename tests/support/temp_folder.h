// A folder that lasts as long as a test.
#pragma once

#include <string>
#include <string_view>

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const { return path_ + "/" + std::string(name); }

  void Write(std::string_view name, std::string_view contents) const;
  std::string Read(std::string_view name) const;  // Empty when the file is missing.

 private:
  std::string path_;
};
