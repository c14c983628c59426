/*
 * Turns parallel lists of strings into rows, one for each value. SetData of either table binds the
 * rows and only fills their strings; each row's own Update then copies them to its labels. The
 * list of current values sets the number of rows, so the other lists may be shorter or longer
 * without harm to the count.
 */
#include "shell/widgets/form_content.h"

#include "shell/theme/theme.h"

namespace {

// Past the end it gives an empty view: three values with two labels make a third row with a blank
// label. The view points into `list`, so copy it before the list changes.
std::string_view EntryOf(const std::vector<std::string>& list, std::size_t index) {
  return index < list.size() ? std::string_view(list[index]) : std::string_view();
}

void HoldRows(const Component& form) {
  LayoutStyle& style = form.GetObject().EditStyle();
  style.arrangement = Arrangement::column;
  style.gap = Metrics::kSmallGap;
}

}  // namespace

void FormItem::Build() { Compose(*this, Row({Caption().Grow().LINK(goLabel), Figure().RightAligned().LINK(goValue)})); }

void FormItem::Update() {
  goLabel->SetText(label);
  goValue->SetText(value);
}

void FormContent::Build() { HoldRows(*this); }

void FormContent::SetData(const std::vector<std::string>& listLabels, const std::vector<std::string>& listValues) {
  GetObject().BindRows<FormItem>(listValues.size(), [&](FormItem& row, std::size_t i) {
    row.label = EntryOf(listLabels, i);
    row.value = listValues[i];
  });
}

void FormUpgradeItem::Build() {
  // New values narrower than 104 still take that width, which keeps the arrows of the rows in
  // line.
  Compose(*this, Row({
                         Caption().Grow().LINK(goLabel),
                         Figure().RightAligned().LINK(goValueOld),
                         Fixed(Caption(), "→"),
                         Figure().Tint(Palette::kGoodText).RightAligned().MinWidth(104).LINK(goValueNew),
                     })
                     .Gap(10));
}

void FormUpgradeItem::Update() {
  goLabel->SetText(label);
  goValueOld->SetText(valueOld);
  goValueNew->SetText(valueNew);
}

void FormUpgradeContent::Build() { HoldRows(*this); }

void FormUpgradeContent::SetData(const std::vector<std::string>& listLabels, const std::vector<std::string>& listValues,
                                 const std::vector<std::string>& listNewValues) {
  // Indexing listValues directly is within range because its size is the row count; the other two
  // lists go through EntryOf.
  GetObject().BindRows<FormUpgradeItem>(listValues.size(), [&](FormUpgradeItem& row, std::size_t i) {
    row.label = EntryOf(listLabels, i);
    row.valueOld = listValues[i];
    row.valueNew = EntryOf(listNewValues, i);
  });
}
