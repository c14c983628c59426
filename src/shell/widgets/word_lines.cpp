/*
 * Lays the two lists end to end as the rows of one container, words first and buffs after them.
 */
#include "shell/widgets/word_lines.h"

#include "engine/object.h"
#include "shell/widgets/word_ctrl.h"

void BindWordLines(Object& container, const std::vector<std::string>& words, const std::vector<Buff>& buffs) {
  container.BindRows<WordCtrl>(words.size() + buffs.size(), [&](WordCtrl& line, std::size_t i) {
    // With 2 words and 3 buffs, row 1 is words[1] and row 3 is buffs[1].
    const Buff* buff = i < words.size() ? nullptr : &buffs[i - words.size()];
    line.isBuffOrDebuff = buff != nullptr;
    line.word = buff ? buff->wordId : words[i];
    line.turns = buff ? buff->lastTurns : -1;
  });
}
