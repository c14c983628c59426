// The input lock. Each shown dialog and each timed action holds a step; the world takes taps only when none is held.
#pragma once

namespace ControlManager {

void Apply();
void Release();
void Clear();

bool controlable();
int GetValue();

}  // namespace ControlManager
