#include "expedition/views/loot_list.h"

#include <algorithm>
#include <vector>

#include "engine/frame_time.h"
#include "expedition/views/team_container.h"
#include "platform/random.h"
#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/res_helper.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"

namespace {

constexpr float kIcon = 56;
constexpr float kScatter = 50;       // Loot leaves from anywhere this near the cell's centre,
constexpr float kNudge = 0.5f;       // drifting at first no faster than this, and never to the left,
constexpr float kPull = 300;         // until the list pulls it in, this hard (units per second, each second).
constexpr float kLanding = 10;       // It is booked this near the list,
constexpr float kLongestFlight = 4;  // or after this many seconds wherever it is.
constexpr float kLineFade = 0.3f;

}  // namespace

LootItemSprite& LootItemSprite::Create(Object& layer, const std::string& rid, int num, Vec2 cellPoint) {
  LootItemSprite& icon = layer.Instantiate<LootItemSprite>();
  icon.rid = rid;
  icon.num = num;
  icon.cellPoint_ = cellPoint;
  return icon;
}

void LootItemSprite::Build() {
  GetObject().EditStyle().anchor = Anchor::kCentre;
  Compose(*this, Stack({Picture("ui/glow").LINK(goGlow), Picture().LINK(goImage)}).Size(kIcon));
}

Vec2 LootItemSprite::ScreenPoint() const { return GetObject().position + kScreen.Centre(); }

void LootItemSprite::Start() {
  const ItemLook look = ItemLook::Of(rid);
  goImage->sprite = look.sprite;
  goGlow->color = Palette::Rarity(look.rare);
  dest = LootList::main ? LootList::main->LandingPoint() : kScreen.Centre();
  src = cellPoint_ + Random::LooksInsideUnitCircle() * kScatter;
  GetObject().position = src - kScreen.Centre();
  const Vec2 nudge = Random::LooksInsideUnitCircle() * kNudge;
  v = {std::max(0.0f, nudge.x), nudge.y};
  Update();
}

void LootItemSprite::Update() {
  if (booked_) return;
  const float dt = Time::Delta();
  totalTime += dt;
  if ((dest - ScreenPoint()).Length() < kLanding || totalTime > kLongestFlight) {
    booked_ = true;
    SoundHelper::PlayAudio(Sound::kPickUp);
    if (LootList::main) LootList::main->Add(rid, num);
    GetObject().Destroy();
  }
  GetObject().position += v * dt;
  const Vec2 toward = dest - ScreenPoint();
  if (const float distance = toward.Length(); distance > 0) v += toward * (kPull * dt / distance);
}

void LootList::Build() {
  GetObject().EditStyle().anchor = Anchor::kBottomRight;
  Compose(*this, Column().Gap(4).Across(Align::end).LINK(goLines));
}

void LootList::Start() {
  main = this;
  Update();
}

void LootList::Update() {
  // A line hides itself when its time is up and stops updating; it is destroyed here on the next frame.
  std::vector<Object*> spent;
  for (const auto& line : goLines->Children()) {
    if (!line->IsActive()) spent.push_back(line.get());
  }
  for (Object* line : spent) line->Destroy();
  // On the right, just above the party panel, whose height follows the heroes' skills.
  const float floor = TeamContainer::main ? TeamContainer::main->Top() : 0;
  const Vec2 place{-Metrics::kGap, floor + Metrics::kGap};
  if (GetObject().position != place) GetObject().position = place;
}

void LootList::Add(const std::string& resId, int num) {
  if (num <= 0) return;
  LootListItem& line = goLines->Instantiate<LootListItem>();
  line.resId = resId;
  line.num = num;
}

Vec2 LootList::LandingPoint() const {
  const Rect list = GetObject().ScreenRect();
  return {list.Right() - kIcon, list.y + kIcon / 2};
}

void LootListItem::Build() {
  Compose(*this, Row({
                         Framed(Picture().LINK(goRes), 48).LINK(goRare),
                         Outlined(Small()).LINK(goName),
                         Outlined(Figure()).Tint(Palette::kGold).LINK(goNum),
                     })
                     .Gap(Metrics::kSmallGap)
                     .Pad(10, 4)
                     .Fill(Palette::kInk.WithAlpha(0.8f), Metrics::kButtonRadius));
}

void LootListItem::Update() {
  if (timer < 0) return GetObject().Destroy();
  timer -= Time::Delta();
  if (timer < 0) {
    GetObject().SetActive(false);
    return;
  }
  GetObject().tint = Colors::kWhite.WithAlpha(std::clamp(timer / kLineFade, 0.0f, 1.0f));
  if (resId.empty()) return;
  const ItemLook look = ItemLook::Of(resId);
  goRare->rarity = look.rare;
  goRes->sprite = look.sprite;
  goName->SetText(look.name);
  goNum->SetText("×" + std::to_string(num));
}
