#include "expedition/views/loot_list.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "platform/random.h"
#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/res_helper.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"

namespace {

constexpr float kIcon = 56;
constexpr float kScatter = 50;  // Loot leaves from around the cell's centre,
constexpr float kKick = 520;    // thrown up and away at up to this speed,
constexpr float kPull = 1500;   // then drawn into the list.
constexpr float kDrag = 2.2f;   // Per second: so that it lands rather than circles.
constexpr float kLanding = 10;
constexpr float kLongestFlight = 4;
constexpr float kLineSeconds = 2;
constexpr float kLineFade = 0.3f;

Vec2 Direction(Vec2 v) {
  const float length = v.Length();
  return length > 0 ? v / length : Vec2{};
}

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

void LootItemSprite::Start() {
  const ItemLook look = ItemLook::Of(rid);
  goImage->sprite = look.sprite;
  goGlow->color = Palette::Rarity(look.rare);
  dest = LootList::main ? LootList::main->LandingPoint() : kScreen.Centre();
  src = cellPoint_ + Random::LooksInsideUnitCircle() * kScatter;
  GetObject().position = src - kScreen.Centre();
  const Vec2 kick = Random::LooksInsideUnitCircle() * kKick;
  v = {std::max(0.0f, kick.x), std::abs(kick.y)};
  Update();
}

void LootItemSprite::Update() {
  if (booked_) return;
  const float dt = Time::Delta();
  totalTime += dt;
  const Vec2 here = GetObject().position + kScreen.Centre();
  if ((dest - here).Length() < kLanding || totalTime > kLongestFlight) {
    booked_ = true;
    SoundHelper::PlayAudio(Sound::kPickUp);
    if (LootList::main) LootList::main->Add(rid, num);
    return GetObject().Destroy();
  }
  GetObject().position += v * dt;
  v += Direction(dest - here) * (kPull * dt);
  v = v * std::max(0.0f, 1 - kDrag * dt);
}

void LootList::Build() {
  GetObject().EditStyle().anchor = Anchor::kBottomRight;
  Compose(*this, Column().Gap(4).Across(Align::end).LINK(goLines));
}

void LootList::Start() { main = this; }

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
