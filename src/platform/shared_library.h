// A library that only a rare feature needs, opened when that feature is first used rather than at every start.
#pragma once

#include <string>

class SharedLibrary {
 public:
  // `name` is the file that the system's loader looks for ("libcurl.so.4"). It stays loaded for the rest of the run,
  // since threads may still be running its code when its last user goes, unless Unload lets it go.
  explicit SharedLibrary(std::string name);

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The function that the library exports as `symbol` (or finds among the libraries that it needs), or null.
  template <class Function>
  Function* Find(const char* symbol) {
    return reinterpret_cast<Function*>(Address(symbol));
  }

  // Why the library or one of the functions asked for is missing; empty while nothing is.
  const std::string& Error() const { return error_; }

  // Lets the library go. Only for one that no thread is running and of which no function will be called again;
  // Find gives null from then on.
  void Unload();

 private:
  void* Address(const char* symbol);

  std::string name_;
  void* handle_ = nullptr;
  std::string error_;
};
