#include "playtest/probe.h"

#include "options/game_option.h"
#include "shell/control_manager.h"
#include "shell/dialog.h"

namespace Probe {

int LockCount() { return ControlManager::GetValue(); }

std::vector<std::string> Dialogs() {
  std::vector<std::string> names;
  for (const Dialog* dialog : Dialog::Shown()) names.push_back(dialog->ClassName());
  return names;
}

std::optional<std::string> GameJson() { return std::nullopt; }

std::optional<std::string> BattleJson() { return std::nullopt; }

void ForgetRun() {
  ControlManager::Clear();
  Dialog::Init();
  GameOption::main.reset();
}

}  // namespace Probe
