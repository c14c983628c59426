#include "expedition/views/enemy_value_ui.h"

#include <tuple>

#include "combat/monster.h"
#include "expedition/views/buff_container.h"
#include "shell/theme/theme.h"
#include "tables/sprite_helper.h"

namespace {

// The panel is drawn at 0.7 of its size over a block of 100 units, which it covers exactly.
constexpr float kSide = 100 / 0.7f;
constexpr float kIcon = 30;
constexpr float kBadge = 40;
constexpr char kAtkp[] = "ui/atkp";
constexpr char kAtkm[] = "ui/atkm";

Node Plate(Node content) { return content.Gap(2).Pad(8, 1).Fill(Palette::kInk.WithAlpha(0.82f), 18); }

}  // namespace

void EnemyValueUI::Build() {
  Node attack = Row({Icon(kAtkp, kIcon).LINK(goAtkImage), Overhead().LINK(goAtk)});
  Node hp = Row({Icon("ui/hp", kIcon), Overhead().LINK(goHp)});
  Node foot = Plate(Row({
      Icon("ui/range", kIcon).LINK(goRange),
      attack.Gap(2),
      hp.Gap(2),
  }));
  Node defences = Column({
      Plate(Row({Icon("ui/defp", kIcon).LINK(goDefpImage), Overhead().LINK(goDefp)})).LINK(goDefpPlate),
      Plate(Row({Icon("ui/defm", kIcon).LINK(goDefmImage), Overhead().LINK(goDefm)})).LINK(goDefmPlate),
  });
  Node badges = Column({
      Icon("ui/crown", kBadge).LINK(goImageElite),
      Icon("ui/skull", kBadge).LINK(goImageBoss),
  });
  Compose(*this, Stack({
                           badges.Gap(0).At(Anchor::kTopLeft, {-8, 10}),
                           defences.Gap(2).Across(Align::end).At(Anchor::kTopRight, {8, 8}),
                           Make<BuffContainer>().At(Anchor::kBottomLeft, {4, 46}).LINK(goBuffContainer),
                           foot.At(Anchor::kBottom, {0, -18}),
                       })
                     .Size(kSide)
                     .At(Anchor::kCentre));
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
  for (const auto& [plate, image, label, value] :
       {std::tuple(goDefpPlate, goDefpImage, goDefp, defp), std::tuple(goDefmPlate, goDefmImage, goDefm, defm)}) {
    plate->SetActive(value > 0);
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
  goHp->SetText(std::to_string(m->hp));
}
