// What a user tells an equipment card; a card's placeholder in a long list keeps the same.
#pragma once

#include <string>

struct EquipmentCardSettings {
  std::string eid;  // Empty shows a blank card.
  bool showInventInfo = false;
  bool showProduceInfo = false;
  bool showQuestMark = false;
  bool showLeft = false;    // The number in storage.
  bool bShowDetail = true;  // Otherwise compact: no description, affixes or skills.
};
