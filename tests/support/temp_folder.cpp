/*
 * Makes a folder with a unique name under the system's temporary folder and removes it, with all
 * it holds, on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "lanternhold-XXXXXX") {
  // mkdtemp fills in the X's within path_ itself, which then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  // Takes the error that remove_all would otherwise throw out of a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view contents) const {
  // Lets `name` hold folders, as in "data/prop.csv".
  fs::create_directories(fs::path(Path(name)).parent_path());
  std::ofstream(Path(name), std::ios::binary) << contents;
}

std::string TempFolder::Read(std::string_view name) const { return Files::Read(Path(name)).value_or(""); }
