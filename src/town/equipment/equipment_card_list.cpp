/*
 * Keeps a long column of equipment cheap by holding real cards near the screen and empty
 * placeholders elsewhere. Add makes the entries, and each scroll change swaps those whose distance
 * no longer fits their kind. The settings travel inside the entries, from card to placeholder and
 * back, so there is no separate list to keep in step.
 */
#include "town/equipment/equipment_card_list.h"

#include "engine/object.h"
#include "engine/ui/scroll_view.h"
#include "shell/theme/palette.h"
#include "town/equipment/dialog_select_equipment_detail_space.h"

namespace {

constexpr int kFirstCards = 14;
constexpr float kReach = 800;  // Beyond the top and the bottom of the screen.
constexpr float kLeastCardHeight = 140;

// Tests one point of the entry, not its whole extent: y = -800 still counts as near, y = -801 does
// not.
bool IsNearScreen(const Object& entry) {
  const float y = entry.ScreenPosition().y;
  return y >= -kReach && y <= kScreen.h + kReach;
}

}  // namespace

void EquipmentCardList::Build() {
  LayoutStyle& style = GetObject().EditStyle();
  style.arrangement = Arrangement::column;
  style.gap = Metrics::kGap;
}

// Without a ScrollView among its parents the list binds nothing, and entries stay as Add made
// them.
void EquipmentCardList::Start() {
  if (auto* view = GetObject().GetInParents<ScrollView>()) view->onValueChanged = Weak([this] { ScrollValueChange(); });
}

int EquipmentCardList::Count() const { return GetObject().ChildCount(); }

void EquipmentCardList::Clear() {
  GetObject().DestroyChildren();
  if (auto* view = GetObject().GetInParents<ScrollView>()) view->ScrollToTop();
}

void EquipmentCardList::Add(const EquipmentCardSettings& settings) {
  if (Count() < kFirstCards) {
    AddCard(settings);
  } else {
    // Its card's height is not known yet; the first card's is a good guess.
    AddPlaceholder(settings, std::max(kLeastCardHeight, GetObject().Child(0).Size().y));
  }
}

Object& EquipmentCardList::AddCard(const EquipmentCardSettings& settings) {
  auto& card = GetObject().Instantiate<DialogSelectEquipmentDetailItem>();
  // The cast limits the assignment to the settings, leaving the rest of the new card as it was
  // built.
  static_cast<EquipmentCardSettings&>(card) = settings;
  card.cb = cb;
  return card.GetObject();
}

Object& EquipmentCardList::AddPlaceholder(const EquipmentCardSettings& settings, float height) {
  auto& placeholder = GetObject().Instantiate<DialogSelectEquipmentDetailSpace>();
  static_cast<EquipmentCardSettings&>(placeholder) = settings;
  // This height also marks the entry as a placeholder for ScrollValueChange, so cards must not be
  // given one.
  placeholder.GetObject().EditStyle().height = height;
  return placeholder.GetObject();
}

void EquipmentCardList::ScrollValueChange() {
  for (int i = 0; i < Count(); ++i) {
    Object& entry = GetObject().Child(i);
    const bool near = IsNearScreen(entry);
    const bool isCard = !entry.Style().height;  // Only placeholders are given one.
    // Equal means the entry already has the right kind: a near card or a far placeholder.
    if (near == isCard) continue;
    // Refers into the old entry, which therefore has to outlive the copying below; its measured
    // height is read there too.
    const EquipmentCardSettings& settings = *entry.Get<EquipmentCardSettings>();
    (near ? AddCard(settings) : AddPlaceholder(settings, entry.Size().y)).SetSiblingIndex(i);
    entry.Destroy();
  }
}
