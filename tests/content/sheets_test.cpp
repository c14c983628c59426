// The tables cell by cell: ids, texts, pictures, and the skills and words that rows hand out.
#include <algorithm>

#include <set>

#include "combat/skill_effects.h"
#include "content/shipped_content.h"
#include "tables/csv_util.h"
#include "tables/skill_helper.h"
#include "tables/util.h"
#include "tables/word_helper.h"

namespace {

// One table cell with its origin, so that a failure can name the table, the row and the column.
struct Cell {
  std::string table;
  std::string id;
  std::string column;
  std::string text;
};

// Lets a cell be streamed straight into a failed expectation.
std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << cell.table << ", " << cell.id << ", " << cell.column << ": \"" << cell.text << '"';
}

// From every table that has one of these columns.
std::vector<Cell> CellsOf(const std::set<std::string>& columns) {
  // Columns are found by their header, so a table may have several of the wanted ones or none. Row
  // 0 is the header itself and is skipped.
  std::vector<Cell> cells;
  for (const char* table : {"prop", "lang", "materials", "majors", "monsters", "interactions", "blackmarket",
                            "equipments", "skills", "words", "stages"}) {
    const CSVUtil::Rows rows = CSVUtil::Read(table).value();
    const CSVUtil::Row& header = rows.at(0);
    for (std::size_t row = 1; row < rows.size(); ++row) {
      for (std::size_t column = 0; column < header.size(); ++column) {
        if (columns.contains(header[column])) {
          // The checked access throws if a row is shorter than its header, so a cut-off row cannot
          // go unnoticed.
          cells.push_back({table, rows[row].at(0), header[column], rows[row].at(column)});
        }
      }
    }
  }
  // If no wanted column exists, the loops over the result would check nothing and pass.
  EXPECT_FALSE(cells.empty());
  return cells;
}

// U+4E00 to U+9FFF, by the first byte of their UTF-8.
bool HasChinese(std::string_view text) {
  // The bytes must be read as unsigned, because a signed char could never reach 0xE4.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

// "狙击-2" becomes "狙击". Without a hyphen the whole id comes back, which the level check below
// relies on.
std::string PlainName(const std::string& levelledId) { return levelledId.substr(0, levelledId.find('-')); }

TEST_F(ShippedContent, IdsAreUniqueAndHoldNoSeparator) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const Cell& cell : CellsOf({"序号", "id"})) {
    // A blueprint has a row under its derived id, so that it has a name in every language.
    const std::string id = Res::IsBlueprint(cell.text) ? Res::EquipmentOfBlueprint(cell.text) : cell.text;
    EXPECT_TRUE(!id.empty() && id.find_first_of("-:|* ") == std::string::npos) << cell;
    // Uniqueness is per table and goes by the full text, so a blueprint does not clash with the
    // item it is named after.
    EXPECT_TRUE(seen.emplace(cell.table, cell.text).second) << cell;
  }
  for (const auto& item : Equipment()) EXPECT_FALSE(ResHelper::Has(item->id)) << item->id << " is also a material";
}

TEST_F(ShippedContent, EveryTextIsWrittenInEveryLanguage) {
  for (const Cell& cell : CellsOf({"名称", "名称_zht", "描述", "描述_zht"})) EXPECT_TRUE(HasChinese(cell.text)) << cell;
  for (const Cell& cell : CellsOf({"简中", "繁中"})) EXPECT_NE(cell.text, "") << cell;
  for (const Cell& cell : CellsOf({"名称_en", "描述_en"})) EXPECT_NE(cell.text, "") << cell;
  for (const Cell& cell : CellsOf({"名称_en", "描述_en", "英文"})) EXPECT_FALSE(HasChinese(cell.text)) << cell;
  for (const Cell& cell : CellsOf({"名称_zht", "描述_zht", "繁中"})) {
    // A sample of common characters whose traditional form differs, enough to catch text that was
    // copied over without conversion.
    for (const char* simplified : {"这", "们", "个", "级", "装", "击", "图", "剑", "药", "灯", "时", "伤"}) {
      EXPECT_EQ(cell.text.find(simplified), std::string::npos) << cell;
    }
  }
  for (const auto& monster : Monsters()) {
    for (const std::string& text : {monster->name, monster->desc}) {
      // A single lower-case letter is enough to count as English.
      EXPECT_TRUE(std::ranges::any_of(text, [](char c) { return c >= 'a' && c <= 'z'; }))
          << monster->id << " lacks English";
    }
  }
  for (const auto& material : Materials()) EXPECT_FALSE(HasChinese(material->name_en)) << material->id;
}

TEST_F(ShippedContent, EveryRowHasItsPictureAndOnlyBlueprintsAndFloorsShareOne) {
  std::set<std::string> seen;
  for (const Cell& cell : CellsOf({"图片地址", "图片路径", "互动前图片", "互动后图片"})) {
    EXPECT_NE(Resources::LoadSprite(cell.text), nullptr) << cell;
    // The insert has to come first: every picture is then recorded, even for rows that may share,
    // and a later row of another kind cannot reuse it.
    EXPECT_TRUE(seen.insert(cell.text).second || cell.table == "stages" || Res::IsBlueprint(cell.id)) << cell;
  }
}

TEST_F(ShippedContent, SkillsAndWordsAreGivenWithALevelAndEverySkillIsHeld) {
  std::set<std::string> held;
  for (const Cell& cell : CellsOf({"技能", "附加技能", "词缀", "附加词缀", "玩家词缀", "怪物词缀"})) {
    for (const std::string& id : Util::String2List(cell.text)) {
      // The first half proves that there is a hyphen, so the conversion runs only on ids that have
      // a level part: "狙击-1" gives 1.
      EXPECT_TRUE(id != PlainName(id) && std::stoi(id.substr(id.find('-') + 1)) >= 1) << cell;
      // Columns ending in "词缀" hold words and the rest hold skills, and each kind is looked up in
      // its own table.
      if (cell.column.ends_with("词缀")) {
        EXPECT_TRUE(WordHelper::GetWordData(id)) << cell;
        continue;
      }
      const auto skill = SkillHelper::GetSkillData(id);
      ASSERT_TRUE(skill) << cell;
      // Zero casts would make a skill that can never be used; -1 is the one negative value
      // allowed.
      EXPECT_TRUE(skill->castTimes == -1 || skill->castTimes > 0) << cell;
      held.insert(PlainName(id));
    }
  }
  EXPECT_EQ(held.size(), 81U);
  // Held skills were found in the table above, so with this reverse check both sides hold the same
  // 81 names.
  for (const std::string& id : SkillHelper::GetAllDictDataKeys()) EXPECT_TRUE(held.contains(PlainName(id))) << id;
}

TEST_F(ShippedContent, SkillsHaveTheirEffectAndWordsAColourClassAndBothFillTheirPlaceholders) {
  const auto expectFilled = [](const LevelledRecord& record) {
    // The three languages are joined and searched at once for a "$" that was never replaced by a
    // number.
    EXPECT_EQ((record.desc_zhs + record.desc_zht + record.desc_en).find('$'), std::string::npos) << record.id;
  };
  for (const std::string& id : SkillHelper::GetAllDictDataKeys()) {
    // Asks for level 2, because the texts are filled in for a given level.
    const auto skill = SkillHelper::GetSkillData(id + "-2");
    EXPECT_TRUE(SkillEffects::Exists(id)) << id;
    // Compares both ways: a skill whose effect needs a target must have one in the table, and a
    // skill without that need must have none.
    EXPECT_EQ(skill->skillTarget != SkillHelper::SkillTarget::none, SkillEffects::NeedsTarget(id)) << id;
    expectFilled(*skill);
  }
  const std::set<std::string> colours{WordColor::kBuff, WordColor::kDebuff, WordColor::kHot, WordColor::kDot};
  for (const std::string& id : WordHelper::GetAllWordOrigin()) {
    const auto word = WordHelper::GetWordData(id + "-2");
    EXPECT_TRUE(colours.contains(word->strColor)) << id;
    expectFilled(*word);
  }
}

}  // namespace
