/*
 * Lists the current floor's words and the party's buffs, either being empty when its source is
 * absent.
 */
#include "expedition/views/dialog_team_detail.h"

#include "combat/stage.h"
#include "combat/team.h"
#include "shell/widgets/word_lines.h"

void DialogTeamDetail::SetUI() {
  Dialog::SetUI();
  // Named so that `words` can refer to it.
  const std::vector<std::string> none;
  const std::vector<std::string>& words = Stage::currentStage ? Stage::currentStage->listPlayerStageWords : none;
  BindWordLines(*goContainer, words, Team::main ? Team::main->listBuffs : std::vector<Buff>{});
}
