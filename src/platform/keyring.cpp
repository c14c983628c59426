/*
 * Keeps the one keyring that Current hands out and Install replaces.
 */
#include "platform/keyring.h"

namespace {

std::shared_ptr<Keyring> current = std::make_shared<MemoryKeyring>();

}  // namespace

Keyring& Keyring::Current() { return *current; }

void Keyring::Install(std::shared_ptr<Keyring> keyring) { current = std::move(keyring); }
