/*
 * Builds a small game in a temporary data folder and turns what the combat rules do into one line
 * of text. The constructor writes tables and sound files, loads them, and lets `Restart` set up
 * floor, wolf and party; a test may call `Restart` again for a clean state. Floating texts and
 * sprites gather in the host and sounds in a shared list, and `Outcome` joins them with the buffs,
 * supplies and mana that differ from the levels set by `Drain`.
 */
#include "combat/combat_fixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "combat/placing.h"
#include "economy/game_data.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "support/fresh_game.h"
#include "tables/sounds.h"
#include "tables/tables.h"
#include "tables/util.h"

namespace {

// Both levels lie above zero and below the maximum, which for the healer's mana is 8, so that a
// gain and a loss can both show.
constexpr float kDrainedSupply = 10;
constexpr int kDrainedMana = 4;

// Shares its list with the fixture, so the list stays alive for as long as either the audio output
// or the test still holds it.
class SoundRecorder : public Audio::SilentOutput {
 public:
  explicit SoundRecorder(std::shared_ptr<Texts> played) : played_(std::move(played)) {}
  void PlayEffect(const AudioClip& clip, float) override { played_->emplace_back(Util::Piece(clip.path, '/', 2)); }

 private:
  std::shared_ptr<Texts> played_;
};

const char* ColorName(Color color) {
  for (const auto& [known, name] : {std::pair{Colors::kRed, "red"},
                                    {Colors::kBlue, "blue"},
                                    {Colors::kGreen, "green"},
                                    {Colors::kWhite, "white"},
                                    {Colors::kYellow, "yellow"}}) {
    if (color == known) return name;
  }
  // A colour without a name still shows in the text, so a comparison fails visibly.
  return "?";
}

std::shared_ptr<Hero> MakeHero(const std::string& majorId) {
  auto hero = std::make_shared<Hero>();
  hero->majorId = majorId;
  hero->level = 1;
  // One empty entry for each of the two equipment slots that `addClass` gives a class.
  hero->listEquipments = {"", ""};
  // Comes last, because the maxima to fill up to depend on the class and level set above.
  hero->MakeFull();
  return hero;
}

}  // namespace

void RecordingHost::FlyText(const BattleObject& bo, const std::string& text, Color color) {
  shown.push_back(fmt::format("{} {} {}",
                              bo.IsTeam()   ? "team"
                              : bo.IsHero() ? "hero"
                                            : "monster",
                              text, ColorName(color)));
}

// The order matters: rows and sound files are written first, the data folder is set before
// `Reload` reads from it, and `Restart` comes last because its units need the loaded tables. A
// test that adds rows later has to call `Reload` itself.
CombatTest::CombatTest() {
  AddUnits();
  AddWords();
  for (const char* id : {"出口", "陷阱", "剧毒陷阱", "普通的箱子", "泉水", "废弃的营地"})
    tables.Add("interactions", id);
  RecordSounds();
  Files::SetDataFolder(tables.Folder().Path());
  ForgetExpedition();
  GameData::Init();
  Reload();
  Restart();
}

void CombatTest::AddUnits() {
  for (const char* curve : {"职业", "怪物", "武器"}) tables.AddProp(curve, "1");
  // The unit rows below name their stats by grade, and each grade here is worth its own name. A
  // unit with a new stat other than 0 needs its grade added to this list.
  for (const char* grade : {"5", "7", "8", "10", "20", "25", "31", "40", "50", "100", "400", "1000"}) {
    tables.AddProp(grade, grade);
  }
  const auto addClass = [this](const char* role, const char* atkp, const char* atkm, const char* def, const char* mp) {
    tables.Add("majors", role,
               {{"类型", role},
                {"物攻", atkp},
                {"魔攻", atkm},
                {"物防", def},
                {"魔防", def},
                {"生命", "400"},
                {"魔力", mp},
                {"装备位", "单手剑|消耗品"}});
  };
  addClass("坦克", "50", "0", "40", "0");
  addClass("近战", "50", "20", "25", "100");
  addClass("远程", "50", "0", "25", "10");
  addClass("治疗", "0", "10", "31", "8");
  for (const auto& [id, role] : {std::pair{"狼", "近战"}, {"弓手", "远程"}}) {
    tables.Add("monsters", id, {{"类型", role}, {"物攻", "100"}, {"物防", "50"}, {"魔防", "50"}, {"生命", "1000"}});
  }
}

// A word needs a row only to be taken as a buff, adjusted or saved.
void CombatTest::AddWords() {
  // The ids are split at single spaces, so a string continued on the next line must end in a
  // space, or two words would merge into one.
  const std::pair<const char*, const char*> kByColor[] = {
      {"dot", "流血 中毒 燃烧"},
      {"hot", "再生"},
      {"debuff", "昏迷 失准 笨拙 物攻下降 魔攻下降 物防下降 魔防下降 受疗降低"},
      {"buff",
       "物攻提高 魔攻提高 物防提高 魔防提高 昏迷抵抗 异常抵抗 流血抵抗 中毒抵抗 燃烧抵抗 命中 闪避 暴击 连击 坚硬 "
       "抗魔 野外生存 宁神香 魔光 受疗提高 教谕 回蓝 攻击回蓝 魔免 提神 盾牌格挡 不屈 减伤 无敌 酒足饭饱 易碎外壳 "
       "爆炸计时 复仇 流血攻击"},
  };
  for (const auto& [color, ids] : kByColor) {
    for (const std::string& id : Util::String2List(ids, ' ')) tables.Add("words", id, {{"颜色", color}});
  }
}

void CombatTest::RecordSounds() {
  // The folder has to exist before the placeholder sound files can be written into it.
  std::filesystem::create_directories(tables.Folder().Path("audio/sound"));
  for (const char* sound : Sound::kAll) tables.Folder().Write(fmt::format("audio/sound/{}.ogg", sound), "sound");
  Audio::Install(std::make_shared<SoundRecorder>(sounds));
}

void CombatTest::Reload() { Tables::LoadAll(); }

void CombatTest::Restart() {
  host = std::make_unique<RecordingHost>();
  // Installed at once, since the assignment above has destroyed the recorder that was installed
  // before.
  BattleHost::Install(*host);
  // Emptied and not replaced: the installed recorder keeps writing to this same list.
  sounds->clear();
  dice->ints.clear();
  dice->shares.clear();
  dice->defaultShare = 0.5f;
  // The floor must be current before the wolf is placed, as `Cell` looks it up there.
  Stage::currentStage = std::make_shared<Stage>(Stage{.mapData = MapData::OfSize(5, 5)});
  wolf = Place(2, 2, "狼", FogState::seen);
  // The game and the fixture share one party, so a change made through `team` is seen by the
  // rules.
  Team::main = team = std::make_shared<Team>();
  team->listHeros = {tank = MakeHero("坦克"), fighter = MakeHero("近战"), archer = MakeHero("远程"),
                     healer = MakeHero("治疗")};
  team->MakeFull();
}

// Replaces the fixed middle rolls by a repeatable sequence. `Restart` resets only the script and
// does not install the scripted dice again.
void CombatTest::UseSeededDice() { Random::Seed(7); }

// The coordinates must lie on the floor, 0 to 4 each way, because the result is dereferenced
// without a check.
MapData::MapUnit& CombatTest::Cell(int x, int y) { return *Stage::currentStage->mapData.GetMapUnit(x, y); }

std::shared_ptr<Monster> CombatTest::Place(int x, int y, const std::string& id, FogState fog) {
  return PlaceMonster(Cell(x, y), id, fog, 1);
}

void CombatTest::PlaceObject(int x, int y, const std::string& id, FogState fog) {
  PlaceInteraction(Cell(x, y), id, fog);
}

std::string CombatTest::BuffsOf(const BattleObject& unit) {
  Texts buffs;
  for (const Buff& buff : unit.listBuffs) buffs.push_back(fmt::format("{}/{}", buff.wordId, buff.lastTurns));
  return fmt::format("{}", fmt::join(buffs, " "));
}

void CombatTest::Drain() {
  team->food = team->light = team->san = kDrainedSupply;
  // The tank is left out, having no mana; `Outcome` skips it for the same reason.
  for (const auto& hero : {fighter, archer, healer}) hero->mp = kDrainedMana;
}

// Call `Drain` first, or full stocks count as changes: a fighter with all 100 mana would read
// "fighter mp +96". What was shown is copied and not cleared, so a second call repeats it. Of the
// monsters, only `wolf` has its buffs listed.
std::string CombatTest::Outcome() const {
  Texts parts = host->shown;
  const auto addBuffs = [&](const char* name, const BattleObject& unit) {
    if (!unit.listBuffs.empty()) parts.push_back(fmt::format("{} {}", name, BuffsOf(unit)));
  };
  const std::pair<const char*, const Hero*> heroes[] = {
      {"tank", tank.get()}, {"fighter", fighter.get()}, {"archer", archer.get()}, {"healer", healer.get()}};
  addBuffs("wolf", *wolf);
  // Equal lists on all four heroes are merged into one "heroes" entry, which is left out when they
  // are empty. A single difference lists each hero who has buffs by name.
  if (std::ranges::all_of(heroes, [&](const auto& hero) { return hero.second->listBuffs == tank->listBuffs; })) {
    addBuffs("heroes", *tank);
  } else {
    for (const auto& [name, hero] : heroes) addBuffs(name, *hero);
  }
  addBuffs("team", *team);
  for (const auto& [name, value] : {std::pair{"food", team->food}, {"light", team->light}, {"san", team->san}}) {
    if (value != kDrainedSupply) parts.push_back(fmt::format("{} {:+}", name, value - kDrainedSupply));
  }
  for (const auto& [name, hero] : heroes) {
    if (hero != tank.get() && hero->mp != kDrainedMana) {
      parts.push_back(fmt::format("{} mp {:+}", name, hero->mp - kDrainedMana));
    }
  }
  parts.insert(parts.end(), sounds->begin(), sounds->end());
  return fmt::format("{}", fmt::join(parts, "; "));
}
