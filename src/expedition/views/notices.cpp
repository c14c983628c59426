/*
 * Three text notices over the floor: a timed warning, a running log, and the count of what the
 * stage still holds. The warning and the log publish themselves through main in Start, so main
 * can't be used to reach them earlier. The target list takes no calls and reads the current stage
 * at each update.
 */
#include "expedition/views/notices.h"

#include "combat/stage.h"
#include "engine/frame_time.h"
#include "shell/theme/theme.h"
#include "tables/lang_helper.h"

namespace {

constexpr std::size_t kLogLines = 15;

}  // namespace

void TextWarning::Build() {
  Compose(*this, Stack({Outlined(Heading()).Centred().Tint(Palette::kGold).LINK(goText)})
                     .Pad(Metrics::kMargin, 10)
                     .MaxHeight(200)
                     .Fill(Palette::kInk.WithAlpha(0.85f), Metrics::kCardRadius)
                     .Edge(Palette::kGold));
}

void TextWarning::Start() {
  main = this;
  // A warning given before Start has time left and so stays visible.
  if (time <= 0) GetObject().SetActive(false);
}

// A new warning replaces the text and the time of a running one; nothing is queued.
void TextWarning::Show(const std::string& text, float seconds) {
  time = seconds;
  goText->SetText(text);
  GetObject().SetActive(true);
}

void TextWarning::Update() {
  if (time > 0) {
    time -= Time::Delta();
  } else {
    GetObject().SetActive(false);
  }
}

void TextLog::Log(const std::string& str) { list.push_back(str); }

void TextLog::Build() {
  Compose(*this, Stack({Small().Tint(Palette::kDim).LINK(goText)}).Pad(8, 4).Fill(Palette::kInk.WithAlpha(0.6f), 8));
}

void TextLog::Start() { main = this; }

void TextLog::Update() {
  // Drops one line per update, so 18 lines logged at once take three updates to come down to 15.
  if (list.size() > kLogLines) list.erase(list.begin());
  std::string text;
  for (const std::string& line : list) text += line + "\n";
  goText->SetText(text);
  // An empty log takes no room on the floor.
  goText->GetObject().Parent()->SetActive(!list.empty());
}

void StageTargetList::Build() {
  Compose(*this, Flow({
                          Caption().LINK(goTextTitle),
                          Caption().LINK(goTextBoss),
                          Caption().LINK(goTextElite),
                          Caption().LINK(goTextMonster),
                          Caption().LINK(goTextInteraction),
                      })
                     .Gap(Metrics::kSmallGap));
}

void StageTargetList::Update() {
  const Stage* stage = Stage::currentStage.get();
  goTextTitle->SetActive(stage);
  // Without a stage the counts are 0, which hides these labels along with the title.
  const struct {
    Label* label;
    int count;
    const char* key;
  } kLines[] = {
      {goTextBoss.Get(), stage ? stage->bossCount : 0, "wd_left_boss"},
      {goTextElite.Get(), stage ? stage->eliteCount : 0, "wd_left_elite"},
      {goTextMonster.Get(), stage ? stage->monsterCount : 0, "wd_left_normal"},
      {goTextInteraction.Get(), stage ? stage->interactionCount : 0, "wd_left_inter"},
  };
  bool anyLeft = false;
  for (const auto& line : kLines) {
    line.label->SetActive(line.count > 0);
    if (line.count > 0) line.label->SetText(std::to_string(line.count) + LangHelper::GetString(line.key));
    anyLeft = anyLeft || line.count > 0;
  }
  // With two elites left the title reads "wd_left" above their count; once all four counts are 0
  // it changes to "wd_exit_open".
  if (stage) goTextTitle->SetText(LangHelper::GetString(anyLeft ? "wd_left" : "wd_exit_open"));
}
