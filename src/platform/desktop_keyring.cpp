#include "platform/desktop_keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace {

constexpr auto kPatienceAtExit = std::chrono::seconds(2);
constexpr const char* kLabel = "Lanternhold cloud password";
const SecretSchema kSchema{"game.lanternhold.Cloud", SECRET_SCHEMA_NONE, {{"entry", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// libsecret and the GLib input and output libraries that it needs are loaded by the worker when the keyring is first
// touched, which most runs never do.
struct Secret {
  explicit Secret(const std::string& name) : library(name) {}

  SharedLibrary library;
  decltype(&secret_password_lookup_sync) lookup =
      library.Find<decltype(secret_password_lookup_sync)>("secret_password_lookup_sync");
  decltype(&secret_password_store_sync) store =
      library.Find<decltype(secret_password_store_sync)>("secret_password_store_sync");
  decltype(&secret_password_clear_sync) clear =
      library.Find<decltype(secret_password_clear_sync)>("secret_password_clear_sync");
  decltype(&secret_password_free) freePassword = library.Find<decltype(secret_password_free)>("secret_password_free");
  decltype(&g_clear_error) clearError = library.Find<decltype(g_clear_error)>("g_clear_error");

  std::string Lookup(GError** error) const {
    gchar* found = lookup(&kSchema, nullptr, error, "entry", "password", nullptr);
    std::string password = found ? found : "";
    freePassword(found);
    return password;
  }

  void Store(const std::string& password, GError** error) const {
    if (password.empty()) {
      clear(&kSchema, nullptr, error, "entry", "password", nullptr);
    } else {
      store(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, password.c_str(), nullptr, error, "entry", "password",
            nullptr);
    }
  }
};

// Shared with the worker, which a store that hangs can make outlive the keyring.
struct Exchange {
  explicit Exchange(std::string library) : library(std::move(library)) {}

  const std::string library;
  std::optional<Secret> secret;  // The worker's alone.
  std::mutex mutex;
  std::condition_variable idle;
  std::string password;
  bool isKnown = false;     // The store was asked for it, or the game chose it.
  bool isUnstored = false;  // The game chose it since the worker last looked.
  bool isChosen = false;
  bool isBusy = false;
  std::optional<std::string> failure;

  void Work() {
    std::unique_lock lock(mutex);
    while (isUnstored || !isKnown) {
      const bool isWrite = std::exchange(isUnstored, false);
      std::string value = password;
      lock.unlock();
      std::optional<std::string> problem = Do(isWrite, value);
      lock.lock();
      if (!isChosen) password = value;
      isKnown = true;
      if (problem) failure = std::move(problem);
    }
    isBusy = false;
    idle.notify_all();
  }

  // Stores `value`, or reads it; says what went wrong, if anything did.
  std::optional<std::string> Do(bool isWrite, std::string& value) {
    if (!secret) secret.emplace(library);
    if (const std::string& missing = secret->library.Error(); !missing.empty()) {
      if (!isWrite) value.clear();
      return "the keyring library cannot be loaded: " + missing;
    }
    GError* error = nullptr;
    if (isWrite) {
      secret->Store(value, &error);
    } else {
      value = secret->Lookup(&error);
    }
    std::optional<std::string> problem;
    if (error) problem = error->message;
    secret->clearError(&error);
    return problem;
  }
};

class DesktopKeyring : public Keyring {
 public:
  explicit DesktopKeyring(std::string library) : exchange_(std::make_shared<Exchange>(std::move(library))) {}

  ~DesktopKeyring() override {
    std::unique_lock lock(exchange_->mutex);
    if (exchange_->isChosen) exchange_->idle.wait_for(lock, kPatienceAtExit, [this] { return !exchange_->isBusy; });
    ReportFailure();
  }

  std::string ReadPassword() override {
    const std::lock_guard lock(exchange_->mutex);
    ReportFailure();
    if (!exchange_->isKnown) StartWorker();
    return callersCopy_ = exchange_->password;
  }

  void WritePassword(const std::string& password) override {
    const std::lock_guard lock(exchange_->mutex);
    ReportFailure();
    // Every save writes back what was read. The "empty for now" of a slow store must not erase the real password.
    if (password == callersCopy_) return;
    exchange_->password = callersCopy_ = password;
    exchange_->isKnown = exchange_->isChosen = exchange_->isUnstored = true;
    StartWorker();
  }

 private:
  void StartWorker() {
    if (!std::exchange(exchange_->isBusy, true)) std::thread(&Exchange::Work, exchange_).detach();
  }

  void ReportFailure() {
    if (!exchange_->failure || std::exchange(hasReported_, true)) return;
    Log::Info("No keyring answers, so the cloud password is kept for this run only: {}", *exchange_->failure);
  }

  std::shared_ptr<Exchange> exchange_;
  std::string callersCopy_;
  bool hasReported_ = false;
};

}  // namespace

std::shared_ptr<Keyring> NewDesktopKeyring(std::string library) {
  return std::make_shared<DesktopKeyring>(std::move(library));
}
