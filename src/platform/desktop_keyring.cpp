#include "platform/desktop_keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/log.h"

namespace {

constexpr auto kPatienceAtExit = std::chrono::seconds(2);
constexpr const char* kLabel = "Lanternhold cloud password";
const SecretSchema kSchema{"game.lanternhold.Cloud", SECRET_SCHEMA_NONE, {{"entry", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::string Lookup(GError** error) {
  gchar* found = secret_password_lookup_sync(&kSchema, nullptr, error, "entry", "password", nullptr);
  std::string password = found ? found : "";
  secret_password_free(found);
  return password;
}

void Store(const std::string& password, GError** error) {
  if (password.empty()) {
    secret_password_clear_sync(&kSchema, nullptr, error, "entry", "password", nullptr);
  } else {
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, password.c_str(), nullptr, error, "entry",
                               "password", nullptr);
  }
}

// Shared with the worker, which a store that hangs can make outlive the keyring.
struct Exchange {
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
      GError* error = nullptr;
      lock.unlock();
      if (isWrite) {
        Store(value, &error);
      } else {
        value = Lookup(&error);
      }
      lock.lock();
      if (!isChosen) password = value;
      isKnown = true;
      if (error) failure = error->message;
      g_clear_error(&error);
    }
    isBusy = false;
    idle.notify_all();
  }
};

class DesktopKeyring : public Keyring {
 public:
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

  std::shared_ptr<Exchange> exchange_ = std::make_shared<Exchange>();
  std::string callersCopy_;
  bool hasReported_ = false;
};

}  // namespace

std::shared_ptr<Keyring> NewDesktopKeyring() { return std::make_shared<DesktopKeyring>(); }
