/*
 * Opens a library by name and looks up its symbols. The first failure is kept as text, so later
 * ones do not hide the cause.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(std::string name) : name_(std::move(name)) {
  handle_ = dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) error_ = dlerror();
}

void* SharedLibrary::Address(const char* symbol) {
  if (!handle_) return nullptr;
  dlerror();
  void* address = dlsym(handle_, symbol);
  if (!address && error_.empty()) error_ = name_ + " has no " + symbol;
  return address;
}

void SharedLibrary::Unload() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  if (error_.empty()) error_ = name_ + " has been unloaded";
}
