/*
 * Lists one shelf of the storage at a time as tiles and lets the player open or discard what is
 * selected. SetUI starts ShowItems, which adds the tiles over several frames; meanwhile Update
 * refreshes them each frame from the cached list of Entries, and scrolling swaps far tiles for
 * placeholders. Child i of goContainer stands for entry i of Listed, so ShowItems and Listed must
 * walk the stock in the same order and a swap must keep its index. Use and Discard ask through
 * other dialogs, check the stock again when the answer comes, and rebuild the list through SetUI.
 */
#include "town/storage/dialog_storage.h"

#include <algorithm>
#include <utility>

#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/frame_time.h"
#include "engine/ui/label.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/dialogs/dialog_select_number.h"
#include "shell/theme/buttons.h"
#include "shell/theme/palette.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/res_helper.h"
#include "tables/sound_helper.h"
#include "tables/sounds.h"
#include "tables/sprite_helper.h"
#include "tables/util.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/storage/consumables.h"

namespace {

// Rarity passes, the highest first. Materials of rarity 0 come last; equipment has none.
constexpr int kEquipmentPasses[] = {6, 5, 4, 3, 2, 1};
constexpr int kResourcePasses[] = {6, 5, 4, 3, 2, 1, 0};

// The first positions of each equipment pass cost a frame each; the rest of the pass comes at once.
constexpr int kEquipmentPositionsByFrame = 9;

// Tiles further than this beyond the top or the bottom of the screen give way to placeholders.
constexpr float kReach = 300;

// The most boxes opened at once.
constexpr int kMostBoxesAtOnce = 50;

bool IsBox(const ResHelper::ResData& record) { return record.resType == ResType::kConsumable; }

}  // namespace

bool DialogStorage::Show(bool fly) {
  if (!Dialog::Show(fly)) return false;
  ClickBox();
  return true;
}

void DialogStorage::SetUI() {
  Dialog::SetUI();
  // A build still running has to end first, or two of them would fill the same container.
  StopBuilding();
  StartSequence(ShowItems());
}

void DialogStorage::Hide() {
  StopBuilding();
  Dialog::Hide();
}

void DialogStorage::SilentHide() {
  StopBuilding();
  Dialog::SilentHide();
}

void DialogStorage::ClickEquip() { Switch(Shelf::equipment); }

void DialogStorage::ClickRes() { Switch(Shelf::materials); }

void DialogStorage::ClickBox() { Switch(Shelf::boxes); }

void DialogStorage::Switch(Shelf shelf) {
  if (shelf_ == shelf) return;
  // Set before SetUI, because the new build reads shelf_. The selection is dropped as well, since
  // its id belongs to the shelf being left.
  shelf_ = shelf;
  selectedId.clear();
  goButtonEquip->SetKind(shelf == Shelf::equipment ? ButtonKind::main : ButtonKind::quiet);
  goButtonRes->SetKind(shelf == Shelf::materials ? ButtonKind::main : ButtonKind::quiet);
  goButtonBox->SetKind(shelf == Shelf::boxes ? ButtonKind::main : ButtonKind::quiet);
  SetUI();
  SoundHelper::PlayAudio(Sound::kSlotClick);
}

void DialogStorage::OnClick(const std::string& id) {
  selectedId = id;
  SoundHelper::PlayAudio(Sound::kClick);
}

std::vector<std::string> DialogStorage::GetOrderedEquips() {
  EquipmentList held = EquipmentRecordsOf(KeysOf(GameData::dictEquipment));
  SortByLevelNeed(held);
  return IdsOf(held);
}

// What is listed.

std::optional<DialogStorage::Entry> DialogStorage::EquipmentEntry(const std::string& id, int rare) {
  const int count = GameHelper::GetEquipmentNum(id);
  if (count < 1) return std::nullopt;
  const auto item = EquipmentHelper::GetEquipmentData(id);
  // An item is let through only in the pass of its own rarity, so equipment of rarity 0 is not
  // listed.
  if (!item || item->rare != rare) return std::nullopt;
  return Entry{id, rare, SpriteHelper::GetSprite(item->spriteId), count};
}

std::optional<DialogStorage::Entry> DialogStorage::ResourceEntry(const std::string& id, int rare, bool boxes) {
  const double amount = ValueOr(GameData::dictRes, id);
  // An id that the table no longer knows was reported when the game was loaded.
  if (amount < 1.0 || !ResHelper::Has(id)) return std::nullopt;
  const auto record = ResHelper::GetResData(id);
  if (record->rare != rare || IsBox(*record) != boxes) return std::nullopt;
  return Entry{id, rare, SpriteHelper::GetSprite(record->spriteId), GameHelper::GetResNum(id)};
}

std::vector<DialogStorage::Entry> DialogStorage::Listed(Shelf shelf) {
  std::vector<Entry> entries;
  if (shelf == Shelf::equipment) {
    const std::vector<std::string> ordered = GetOrderedEquips();
    // Rarity outweighs level: within a pass the items keep the order of GetOrderedEquips, so a
    // rarity 6 item that needs level 10 comes before a rarity 5 item that needs level 40.
    for (const int rare : kEquipmentPasses) {
      for (const std::string& id : ordered) {
        if (auto entry = EquipmentEntry(id, rare)) entries.push_back(std::move(*entry));
      }
    }
  } else if (shelf != Shelf::none) {
    for (const int rare : kResourcePasses) {
      for (const auto& [id, amount] : GameData::dictRes) {
        if (auto entry = ResourceEntry(id, rare, shelf == Shelf::boxes)) entries.push_back(std::move(*entry));
      }
    }
  }
  return entries;
}

// The list.

Sequence DialogStorage::ShowItems() {
  // Set before the first wait, so that StopBuilding knows that the rate is raised and Update holds
  // back the empty note.
  building_ = true;
  // A tile a frame is slow at the usual rate.
  Time::SetTargetFrameRate(Time::kUncapped);
  goContainer->DestroyChildren();
  if (shelf_ == Shelf::equipment) {
    const std::vector<std::string> ordered = GetOrderedEquips();
    for (const int rare : kEquipmentPasses) {
      for (int position = 0; position < std::ssize(ordered); ++position) {
        const auto entry = EquipmentEntry(ordered[position], rare);
        if (!entry) continue;
        AddTile(*entry);
        // The position counts in the whole ordered list, not within the pass. An item at position
        // 3 waits only in the pass of its rarity, so the whole shelf takes at most nine waits, one
        // for each position from 0 to 8.
        if (position < kEquipmentPositionsByFrame) co_await NextFrame();
      }
    }
  } else if (shelf_ != Shelf::none) {
    const bool boxes = shelf_ == Shelf::boxes;
    for (const int rare : kResourcePasses) {
      // The loop is suspended between tiles and the stock can change meanwhile, so it walks the
      // keys rather than the dictionary, and ResourceEntry looks up each amount anew.
      for (const std::string& id : KeysOf(GameData::dictRes)) {
        const auto entry = ResourceEntry(id, rare, boxes);
        if (!entry) continue;
        AddTile(*entry);
        co_await NextFrame();
      }
    }
  }
  building_ = false;
  Time::SetTargetFrameRate(Time::kNormalFrameRate);
}

void DialogStorage::StopBuilding() {
  // A stopped build does not reach its last lines, so the frame rate is put back here. The
  // exchange does this only when a build was running and leaves the rate alone otherwise.
  StopAllSequences();
  if (std::exchange(building_, false)) Time::SetTargetFrameRate(Time::kNormalFrameRate);
}

void DialogStorage::AddTile(const Entry& entry) { Fill(entry, goContainer->Instantiate<ItemIconNumCtrl>()); }

void DialogStorage::Fill(const Entry& entry, ItemIconNumCtrl& tile) {
  tile.id = entry.id;
  tile.rare = entry.rare;
  tile.sprite = entry.sprite;
  tile.bSelected = entry.id == selectedId;
  tile.num = entry.num;
  tile.cb = this;
}

void DialogStorage::OnScrollValueChange() {
  bool swapped = false;
  for (int i = 0; i < goContainer->ChildCount(); ++i) {
    Object& child = goContainer->Child(i);
    const float y = child.ScreenPosition().y;
    const bool far = y < -kReach || y > kScreen.h + kReach;
    const bool isTile = child.Get<ItemIconNumCtrl>() != nullptr;
    // The two differ when the child is already right: a far placeholder or a near tile. With a
    // screen 1000 high, positions from -300 to 1300 count as near.
    if (far != isTile) continue;
    Object& replacement =
        far ? goContainer->AddChild("placeholder") : goContainer->Instantiate<ItemIconNumCtrl>().GetObject();
    // The list's grid gives every cell the same width; a row of placeholders keeps its height by this.
    if (far) replacement.SetSize(child.Size());
    // The new child takes the index of the old one, which keeps item i at child i. The loop relies
    // on the old child being gone at once, so that i + 1 is the next item.
    replacement.SetSiblingIndex(i);
    child.Destroy();
    swapped = true;
  }
  // So that a tile that comes back is not seen empty.
  if (swapped) FillTiles();
}

// Every frame.

void DialogStorage::Update() {
  Dialog::Update();
  FillTiles();
  ShowSelection();
  // An empty container means an empty shelf only once the build has ended.
  goEmptyNote->SetActive(shelf_ != Shelf::none && !building_ && goContainer->ChildCount() == 0);
}

// Listing a full storage is the dearest part of a frame, so it is listed again only when what is held has changed.
const std::vector<DialogStorage::Entry>& DialogStorage::Entries() {
  // Materials and boxes share dictRes, so a change of tab between them shows only in listedShelf_.
  // The counts on the tiles do not depend on this cache, as FillTiles reads them again each frame.
  const bool changed =
      shelf_ == Shelf::equipment ? held_.Changed(GameData::dictEquipment) : held_.Changed(GameData::dictRes);
  if (changed || listedShelf_ != shelf_) {
    listed_ = Listed(shelf_);
    listedShelf_ = shelf_;
  }
  return listed_;
}

void DialogStorage::FillTiles() {
  const std::vector<Entry>& entries = Entries();
  const int count = goContainer->ChildCount();
  // Tiles beyond the listed items keep their ids until the next build.
  for (int i = 0; i < count; ++i) {
    auto* tile = goContainer->Child(i).Get<ItemIconNumCtrl>();
    if (!tile) continue;
    if (i < std::ssize(entries)) Fill(entries[i], *tile);
    // Without the test for an empty id, a blank tile would look selected whenever nothing is,
    // since both ids are then empty.
    tile->bSelected = !tile->id.empty() && tile->id == selectedId;
    // What has left storage shows 0 until the list is built again.
    if (tile->id.empty()) continue;
    tile->num = shelf_ == Shelf::equipment ? GameHelper::GetEquipmentNum(tile->id) : GameHelper::GetResNum(tile->id);
  }
}

void DialogStorage::ShowSelection() {
  const bool selected = !selectedId.empty();
  goButtonDiscard->SetActive(selected);
  if (shelf_ == Shelf::equipment) {
    goTextInfo->SetActive(false);
    goButtonUse->SetActive(false);
    goEquipmentInfo->SetActive(selected);
    if (!selected) return;
    goEquipmentInfo->eid = selectedId;
    goEquipmentInfo->showInventInfo = false;
    goEquipmentInfo->showProduceInfo = true;
    return;
  }
  goEquipmentInfo->SetActive(false);
  // Null for no selection and for an id that the table lacks; the latter shows its bare id and
  // gets no use button.
  const auto record = selected && ResHelper::Has(selectedId) ? ResHelper::GetResData(selectedId) : nullptr;
  goTextInfo->SetActive(selected);
  goButtonUse->SetActive(record && IsBox(*record));
  if (selected) goTextInfo->SetText(record ? record->name() + "\n" + record->desc() : selectedId);
}

// Opening boxes.

void DialogStorage::Use() {
  if (selectedId.empty()) return;
  // Holding 120 gives a limit of 50, holding 7 a limit of 7. The callback keeps its own id, as the
  // selection may change while the number dialog is open.
  const int most = std::min(kMostBoxesAtOnce, GameHelper::GetResNum(selectedId));
  DialogSelectNumber::main->Show(1, most, Weak([this, id = selectedId](int n) { UseBoxes(id, n); }), -1, true);
}

void DialogStorage::UseBoxes(const std::string& id, int n) {
  // The stock may have changed since the number was chosen.
  if (!GameHelper::CanTakeRes(id, n)) {
    DialogAlert::main->Show(LangHelper::GetString("not_enough_item"));
    return;
  }
  // One that no rule opens is logged there, and stays in storage.
  const std::optional<Consumables::Effect> effect = Consumables::Open(id, n);
  if (!effect) return;
  if (effect->kind == Consumables::Effect::Kind::poster) {
    DialogAlert::main->Show(LangHelper::GetString("wd_cel_extend") + Util::Time2String(effect->saleSeconds));
  }
  GameHelper::TakeRes(id, n);
  if (selectedId == id && !GameHelper::CanTakeRes(id, 1)) selectedId.clear();
  SetUI();
  if (effect->kind == Consumables::Effect::Kind::chest && !effect->contents.empty()) {
    DialogGain::main->Show(LangHelper::GetString("wd_you_got"), DictInt(effect->contents), 0);
  }
  // Saved after the contents have gone in and the boxes have come out, so that one save covers
  // both halves.
  GameData::Save();
  SoundHelper::PlayAudio(Sound::kPickUp);
}

// Throwing stock away.

int DialogStorage::StoredCount(Shelf shelf, const std::string& id) const {
  return shelf == Shelf::equipment ? GameHelper::GetEquipmentNum(id) : GameHelper::GetResNum(id);
}

void DialogStorage::Discard() {
  if (selectedId.empty()) return;
  // The choice starts at 0, so that picking none calls it off. The shelf is captured with the id,
  // because the tab may have changed by the time the answer comes.
  DialogSelectNumber::main->Show(0, StoredCount(shelf_, selectedId),
                                 Weak([this, shelf = shelf_, id = selectedId](int n) {
                                   if (n > 0) AskDiscard(shelf, id, n);
                                 }),
                                 -1, false);
}

void DialogStorage::AskDiscard(Shelf shelf, const std::string& id, int n) {
  std::string name = id;
  if (shelf == Shelf::equipment) {
    if (const auto item = EquipmentHelper::GetEquipmentData(id)) name = item->name();
  } else if (ResHelper::Has(id)) {
    name = ResHelper::GetResData(id)->name();
  }
  const std::string text = LangHelper::GetString("discard") + " " + std::to_string(n) + " " +
                           LangHelper::GetString("wd_exchange_unit") + name + "?";
  DialogConfirm::main->Show(text, Weak([this, shelf, id, n] { DiscardNow(shelf, id, n); }));
}

void DialogStorage::DiscardNow(Shelf shelf, const std::string& id, int n) {
  // Checked again, as two dialogs have passed since the count was read.
  if (StoredCount(shelf, id) < n) {
    DialogAlert::main->Show(LangHelper::GetString("not_enough_item"));
    return;
  }
  if (shelf == Shelf::equipment) {
    GameHelper::TakeEquipment(id, n);
  } else {
    GameHelper::TakeRes(id, n);
  }
  if (selectedId == id && StoredCount(shelf, id) < n) selectedId.clear();
  // The next save of the game writes it.
  SetUI();
}
