// One curse item on the altar's board: its picture, whether it is sealed, how far it is enhanced, and the selection.
#pragma once

#include <string>

#include "engine/ui/button.h"

class Image;
class Label;

class CurseEquipItem : public TappableWidget {
 public:
  std::string eid;  // Empty until SetEquip finds the item.

  void SetEquip(const std::string& id);
  void SetHighlight(const std::string& selected);

  void OnClick();

  void Build() override;
  void OnPointerClick() override { OnClick(); }

 private:
  // The seal and the level change only through the altar, which selects the item again afterwards.
  void ShowState() const;

  Handle<Image> image;
  Handle<Object> imageHighlight;
  Handle<Object> goLock;
  Handle<Label> goTextLevel;
};
