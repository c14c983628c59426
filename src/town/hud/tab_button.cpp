/*
 * Shows a tab as an icon above a caption and restyles it by comparing its id with the town's
 * current tab. A tap only passes the id to GameMain, and the look follows once CurrentTab returns
 * it.
 */
#include "town/hud/tab_button.h"

#include "shell/theme/theme.h"
#include "tables/sprite_helper.h"
#include "town/game_main.h"
#include "town/hud/quest_shining.h"
#include "town/town_ids.h"

void TabButton::Build() {
  Node plate = Column({Icon("", 50).LINK(goImage), Caption("ui_tab_" + subject_).OneLine().Centred().LINK(goText)});
  plate.Gap(0).Along(Align::centre).Fill(Palette::kCard, Metrics::kCardRadius).LINK(goPlate);
  Compose(*this, Stack({std::move(plate)}).Pad(5).OnClick("ClickUI:" + id_, [this] { GameMain::main->ClickUI(id_); }));
  // The blink sets the image's colour while Update sets its sprite, so neither undoes the other.
  if (id_ == Tab::kQuests) goImage->GetObject().Add<QuestShining>();
}

void TabButton::Update() {
  const bool current = GameMain::main->CurrentTab() == id_;
  goPlate->color = current ? Palette::kCard : Colors::kClear;
  goImage->sprite = SpriteHelper::GetSprite("ui/tab_" + subject_ + (current ? "_on" : ""));
  goText->color = current ? Palette::kGold : Palette::kDim;
}
