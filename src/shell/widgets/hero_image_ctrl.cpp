/*
 * Shows the class picture of `hero` over a frame chosen by class level, and passes taps on with
 * the sibling index. The owner sets the fields, and Update applies them.
 */
#include "shell/widgets/hero_image_ctrl.h"

#include "combat/hero.h"
#include "shell/theme/theme.h"
#include "shell/widgets/hero_bg.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"

void HeroImageCtrl::Build() {
  Node highlight = Node().Fill(Colors::kClear, Metrics::kButtonRadius + Metrics::kSmallGap).Edge(Palette::kGold, 4);
  Node portrait = Framed(Picture().LINK(goImage)).LINK(goImageBg);
  Compose(*this, Stack({std::move(portrait), highlight.Overlay().LINK(goImageHighlight)})
                     .Pad(Metrics::kSmallGap)
                     .At(Anchor::kCentre));
}

void HeroImageCtrl::Update() {
  goImageHighlight->SetActive(bHighlight);
  // No hero, an empty class id and an id without data all end as null, which clears the picture
  // and empties the frame.
  const auto major = hero && !hero->majorId.empty() ? hero->GetMajorData() : nullptr;
  goImage->sprite = major ? SpriteHelper::GetSprite(major->spriteId) : nullptr;
  goImageBg->rarity = major ? HeroBg::main->GetHeroBgByLevel(major->level) : RarityFrame::kEmpty;
}

void HeroImageCtrl::OnPointerClick() {
  // Without a handler the tap makes no sound either.
  if (!cb) return;
  cb->OnClick(GetObject().SiblingIndex());
  SoundHelper::PlayAudio(Sound::kSlotClick);
}
