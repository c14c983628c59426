/*
 * Builds the class card: the portrait beside role, name and six grades, then the description,
 * skills, words and the unlock button. The skill and word columns start empty, and Update gives
 * them their rows.
 */
#include "shell/theme/theme.h"
#include "town/classes/dialog_major_item.h"

namespace {

// The handle comes in as a reference, so the name of the member has to be passed beside it as
// text.
Node Grade(const std::string& icon, Handle<Label>& label, const char* name) {
  return IconValue(icon, Figure().Link(label, name));
}

}  // namespace

void DialogMajorItem::Build() {
  Node grades = Grid(6, {
                            Grade("ui/atkp", goTextAtkp, "goTextAtkp"),
                            Grade("ui/atkm", goTextAtkm, "goTextAtkm"),
                            Grade("ui/mp", goTextMp, "goTextMp"),
                            Grade("ui/defp", goTextDefp, "goTextDefp"),
                            Grade("ui/defm", goTextDefm, "goTextDefm"),
                            Grade("ui/hp", goTextHp, "goTextHp"),
                        });
  // Frame and picture are linked separately, because Update sets the rarity on the one and the
  // sprite on the other.
  Node identity = Row({
      Framed(Picture().LINK(goImageMajor), 96).LINK(goImageBg),
      Column({Row({Icon("", 30).LINK(goMajorType), Heading().Grow().LINK(goTextName)}).Gap(Metrics::kSmallGap),
              grades.Gap(2)})
          .Grow(),
  });
  Compose(*this, Card(Column({
                     std::move(identity),
                     Body().LINK(goTextDesc),
                     Column().Gap(Metrics::kSmallGap).LINK(goSkillContainer),
                     Column().Gap(Metrics::kSmallGap).LINK(goWordContainer),
                     MainButton("major_unlock").OnClick("Click", [this] { Click(); }),
                 })));
}
