// Every panel of the town, and which building or tab opens it.
#pragma once

#include <string>

class Object;

namespace Panels {

void AddTo(Object& canvas);

// An id that has no panel opens nothing.
void OpenForBuilding(const std::string& tapId);
void OpenForTab(const std::string& tabId);

bool IsFormingTeam();

}  // namespace Panels
