/*
 * Makes the scrolling column that SetUI fills with lines.
 */
#include "expedition/views/dialog_team_detail.h"
#include "shell/theme/theme.h"

void DialogTeamDetail::Build() {
  Window(*this, Title("bv_team_detail"), Scroll(Column().Gap(Metrics::kSmallGap).LINK(goContainer)));
}
