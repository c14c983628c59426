// Backs the save file up to the game's server under a name and a password, and restores it from there.
#pragma once

#include <optional>
#include <string>

#include "shell/dialog.h"
#include "shell/online/cloud_protocol.h"

class InputField;

// An exchange runs on the dialog, so closing the dialog abandons it.
class DialogCloud : public DialogOf<DialogCloud> {
 public:
  static std::optional<std::string> MD5(const std::string& password) { return Cloud::Digest(password); }

  bool Show(bool fly) override;

  void Save();
  void Load();

  void Build() override;
  void Update() override;

 private:
  Cloud::Credentials Typed() const;
  bool MayStart() const;
  Sequence Backup();
  Sequence Restore();

  Handle<InputField> goInputUsername;
  Handle<InputField> goInputPassword;
  Handle<Object> goTextBusy;
  bool block_ = false;  // An exchange is under way.
};
