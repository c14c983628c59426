#include "engine/ui/node.h"
#include "expedition/cast_skill_hint.h"
#include "shell/theme/theme.h"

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
      .Into(GetObject());
}
