/*
 * Keeps the lock as one count for the whole program.
 */
#include "shell/control_manager.h"

namespace ControlManager {
namespace {

int value = 0;

}  // namespace

void Apply() { ++value; }

void Release() {
  // A release that comes after Clear must not go below zero, which would block input too.
  if (value > 0) --value;
}

void Clear() { value = 0; }

bool controlable() { return value == 0; }

int GetValue() { return value; }

}  // namespace ControlManager
