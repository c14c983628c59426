// The protected store of the cloud password.
#pragma once

#include <memory>
#include <string>

class Keyring {
 public:
  virtual ~Keyring() = default;

  // Empty when there is none. A slow store answers empty for now and has the password on a later call.
  virtual std::string ReadPassword() = 0;
  virtual void WritePassword(const std::string& password) = 0;

  // A MemoryKeyring until another is installed.
  static Keyring& Current();
  static void Install(std::shared_ptr<Keyring> keyring);
};

class MemoryKeyring : public Keyring {
 public:
  std::string ReadPassword() override { return password_; }
  void WritePassword(const std::string& password) override { password_ = password; }

 private:
  std::string password_;
};
