/*
 * Builds a name with a level pill beside it, and copies title and level into the two labels on
 * each update.
 */
#include "town/buildings/level_bar.h"

#include "shell/theme/theme.h"

void LevelBar::Build() {
  Node pill = Pill(Fixed(Figure(), "Lv.")).Add(Figure().Tint(Palette::kGold).LINK(goText));
  pill.GetObject().EditStyle().arrangement = Arrangement::row;
  Compose(*this, Row({(place_ == Place::card ? Heading() : Title()).LINK(goName), std::move(pill)}));
}

void LevelBar::Update() {
  goText->SetText(std::to_string(level));
  goName->SetText(title);
}
