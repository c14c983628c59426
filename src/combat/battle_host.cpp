/*
 * Keeps a global pointer to the host in use and hands out a do-nothing host while it is null.
 */
#include "combat/battle_host.h"

namespace {

BattleHost* installed = nullptr;

}  // namespace

BattleHost::~BattleHost() {
  // A host that was already replaced must not uninstall its successor.
  if (installed == this) installed = nullptr;
}

void BattleHost::Install(BattleHost& host) { installed = &host; }

BattleHost& BattleHost::Current() {
  static BattleHost nobody;
  return installed ? *installed : nobody;
}

bool BattleHost::InExpedition() { return installed != nullptr; }
