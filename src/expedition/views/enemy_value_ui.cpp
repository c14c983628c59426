#include "expedition/views/enemy_value_ui.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "combat/monster.h"
#include "expedition/views/buff_container.h"
#include "shell/theme/theme.h"
#include "tables/sprite_helper.h"

namespace {

// The panel is drawn at 0.7 of its size over a block of 100 units, which it covers exactly. Everything stays within
// the block's width, so that monsters side by side never cover each other's figures.
constexpr float kSide = 100 / 0.7f;
constexpr float kIcon = 26;
constexpr float kBadge = 34;
// The buffs stand clear of the two lines at the foot.
constexpr float kBuffsOverFoot = 72;
constexpr char kAtkp[] = "ui/atkp";
constexpr char kAtkm[] = "ui/atkm";

Node Plate(Node content) { return content.Gap(2).Pad(6, 0).Fill(Palette::kInk.WithAlpha(0.82f), 16); }

Node Value(const char* icon, Handle<Image>& image, const char* imageName, Handle<Label>& label, const char* name) {
  return Plate(Row({Icon(icon, kIcon).Link(image, imageName), Overhead().Link(label, name)}));
}

}  // namespace

void EnemyValueUI::Build() {
  // Its own rectangle is that of the block, so that it scales about the block's centre.
  GetObject().SetSize({kSide, kSide});
  GetObject().EditStyle().anchor = Anchor::kCentre;
  Handle<Image> hpImage;
  // What it strikes with stands at the top left, its rank at the top right; what it withstands and its hit points
  // stand in two short lines at its foot, so that the middle of the picture stays clear.
  Node defences = Plate(Row({
                            Icon("ui/defp", kIcon).LINK(goDefpImage),
                            Overhead().LINK(goDefp),
                            Icon("ui/defm", kIcon).LINK(goDefmImage),
                            Overhead().LINK(goDefm),
                        }))
                      .LINK(goDefPlate);
  Node foot = Column({std::move(defences), Value("ui/hp", hpImage, "goHpImage", goHp, "goHp")});
  Node marks = Column({
      Icon("ui/crown", kBadge).LINK(goImageElite),
      Icon("ui/skull", kBadge).LINK(goImageBoss),
      Icon("ui/range", kBadge).LINK(goRange),
  });
  Compose(*this, Stack({
                     Value(kAtkp, goAtkImage, "goAtkImage", goAtk, "goAtk").At(Anchor::kTopLeft, {2, -2}),
                     marks.Gap(0).At(Anchor::kTopRight, {-2, -2}),
                     Make<BuffContainer>().At(Anchor::kBottomRight, {-6, kBuffsOverFoot}).LINK(goBuffContainer),
                     foot.Gap(2).Across(Align::centre).At(Anchor::kBottom, {0, -6}),
                 }));
}

void EnemyValueUI::Update() {
  const Monster* m = monster.get();
  goBuffContainer->bo = m;
  const int atkp = m ? m->GetAtkp() : 0;
  const int atkm = m ? m->GetAtkm() : 0;
  const int defp = m ? m->GetDefp() : 0;
  const int defm = m ? m->GetDefm() : 0;

  goAtk->SetActive(m);
  goHp->SetActive(m);
  goAtkImage->SetActive(m);
  goDefPlate->SetActive(defp > 0 || defm > 0);
  for (const auto& [image, label, value] :
       {std::tuple(goDefpImage, goDefp, defp), std::tuple(goDefmImage, goDefm, defm)}) {
    image->SetActive(value > 0);
    label->SetActive(value > 0);
    label->SetText(std::to_string(value));
  }
  goImageElite->SetActive(m && m->isElite);
  goImageBoss->SetActive(m && m->isBoss);
  goRange->SetActive(m && m->IsRanged());
  if (!m) return;

  const bool magic = atkp < atkm;
  goAtk->SetText(std::to_string(magic ? atkm : atkp));
  goAtk->color = magic ? colorM : colorP;
  goAtkImage->sprite = SpriteHelper::GetSprite(magic ? kAtkm : kAtkp);
  // A killing blow takes a monster below zero for the moment before its cell clears; it then reads as beaten, not
  // owing.
  goHp->SetText(std::to_string(std::max(0, m->hp)));
}
