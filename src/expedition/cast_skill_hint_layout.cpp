#include "engine/ui/node.h"
#include "expedition/cast_skill_hint.h"
#include "shell/theme/theme.h"

namespace {

// Under the top bar, over the floor's upper rows, clear of the party panel and its skill buttons.
constexpr float kTopBarRoom = 96;

}  // namespace

void CastSkillHint::Build() {
  Card(Row({
           Picture().Size(Metrics::kItemIcon).LINK(goImage),
           Column({
                      Heading().LINK(goText),
                      Caption().LINK(goTextDesc),
                  })
               .Gap(4)
               .Grow(),
           Figure().Tint(Palette::kBlue).LINK(goCostMp),
       }))
      .CatchPointer()
      .Width(kScreen.w - 2 * Metrics::kMargin)
      .At(Anchor::kTop, {0, -kTopBarRoom})
      .Into(GetObject());
}
