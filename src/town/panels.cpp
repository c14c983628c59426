#include "town/panels.h"

#include <span>

#include "tables/ids.h"
#include "town/buildings/dialog_speed_up.h"
#include "town/market/dialog_market.h"
#include "town/options/dialog_option.h"
#include "town/town_ids.h"

namespace Panels {
namespace {

struct Entrance {
  const char* id;
  void (*open)();
};

template <class Panel>
void Open() {
  Panel::main->Show(false);
}

constexpr Entrance kBuildings[] = {
    {"", [] {}},
};

constexpr Entrance kTabs[] = {
    {Tab::kMarket, Open<DialogMarket>},
};

void Enter(std::span<const Entrance> entrances, const std::string& id) {
  for (const Entrance& entrance : entrances) {
    if (id == entrance.id) entrance.open();
  }
}

}  // namespace

void AddTo(Object& canvas) {
  canvas.Instantiate<DialogMarket>();
  canvas.Instantiate<DialogOption>();
  canvas.Instantiate<DialogSpeedUp>();
}

void OpenForBuilding(const std::string& tapId) { Enter(kBuildings, tapId); }

void OpenForTab(const std::string& tabId) { Enter(kTabs, tabId); }

bool IsFormingTeam() { return false; }

}  // namespace Panels
