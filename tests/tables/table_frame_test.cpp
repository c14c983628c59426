/*
 * Checks the way from raw CSV text to the stats, records and texts that callers ask for. A damaged
 * table must stop the load with a message that names the place, while a repeated row is accepted
 * and replaces the earlier one. The tests change the small tables first and load afterwards,
 * because the helpers answer from what the last load has read.
 */
#include <filesystem>

#include "tables/csv_util.h"
#include "tables/lang_helper.h"
#include "tables/prop_helper.h"
#include "tables/res_helper.h"
#include "tables/tables_fixture.h"

namespace {

TEST(Csv, Dialect) {
  // A blank line vanishes after \n, but after \r\n or \r it gives a row with one empty cell. Cells
  // keep their spaces, except the last one of a text that ends without a line break: " d " becomes
  // "d". A quote opens a quoted cell only at the cell's start, so a"b keeps its quote.
  const std::pair<const char*, CSVUtil::Rows> cases[] = {
      {"", {}},
      {"\n", {{""}}},
      {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"a\n\nb\n", {{"a"}, {"b"}}},
      {"a\r\n\r\nb\r\rc", {{"a"}, {""}, {"b"}, {""}, {"c"}}},
      {"a,\nb,", {{"a", ""}, {"b", ""}}},
      {"a, b \nc, d ", {{"a", " b "}, {"c", "d"}}},
      {"\"x,y\nz\",w", {{"x,y\nz", "w"}}},
      {R"("""","",a"b,"ab"cd)", {{"\"", "", "a\"b", "abcd"}}},
      {"a,\"never closed", {{"a", "never closed"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSVUtil::Parse(text), rows) << text;
}

TEST_F(TablesTest, ALoadErrorSaysWhere) {
  // The header is row 1, so the first data row is reported as row 2. Header cells are not trimmed:
  // with a space behind it, 繁中 no longer names the column.
  const std::pair<std::function<void(SmallTables&)>, const char*> cases[] = {
      {[](auto& t) { std::filesystem::remove(t.Folder().Path("data/stages.csv")); },
       "stages.csv: the table is missing"},
      {[](auto& t) { t.Write("lang", "序号,简中,繁中 ,英文\na,b,c,d\n"); },
       "lang.csv, row 2, column 繁中: the header has no such column"},
      {[](auto& t) { t.Write("lang", "序号,简中,繁中,英文\na,b,c,d\ne,f,g\n"); },
       "lang.csv, row 3, column 英文: the row is too short"},
      {[](auto& t) {
         t.Add("monsters", "鼠", {{"魔防", "Z"}});
       },
       "monsters.csv, row 2, column 魔防: unknown grade Z"},
      {[](auto& t) {
         t.Add("equipments", "剑", {{"制造材料", "秘银:1"}});
       },
       "equipments.csv, row 2, column 制造材料: unknown material 秘银"},
      {[](auto& t) {
         t.Add("equipments", "剑", {{"金木布皮药食", "1|1|1|1|1"}});
       },
       "equipments.csv, row 2, column 金木布皮药食: six weights are needed"},
      {[](auto& t) {
         t.Write("prop", "id,atkp,atkm,defp,defm,hp,mp\nA,1,1,1,1,1,1\n");
         t.Add("equipments", "剑", {{"物攻", "A"}});
       },
       "equipments.csv, row 2, column 类型: prop.csv has no curve 武器"},
  };
  for (const auto& [damage, message] : cases) {
    // Each case damages a new set, so that one error cannot hide the next.
    SmallTables damaged;
    damage(damaged);
    EXPECT_THAT(Tables::LoadAll, testing::ThrowsMessage<TableError>(testing::StrEq(message)));
  }
}

TEST_F(TablesTest, ALaterRowWinsInTheFirstOnesPlaceAndAHeldRecordOutlivesAReload) {
  Tables::LoadAll();
  // The reload makes a new record instead of changing the held one, so the prices 1 and 9 exist
  // side by side.
  const auto held = ResHelper::GetResData("金属");
  tables.Add("materials", "金属", {{"价格", "9"}});
  Tables::LoadAll();
  EXPECT_EQ(held->price, 1);
  EXPECT_EQ(ResHelper::GetResData("金属")->price, 9);
  EXPECT_EQ(ResHelper::GetAllDictDataKeys(), (Strings{"金属", "木材", "布料", "皮革", "药材", "食物"}));
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(TablesTest, AStatIsItsCurveTimesItsGrade) {
  tables.Add("prop", "G", {{"hp", "1.5"}, {"mp", "0.3"}});
  PropHelper::Load();
  EXPECT_EQ(PropHelper::GetStat("职业", "G", "hp", 3), 24);
  EXPECT_EQ(PropHelper::GetStat("职业", "G", "mp", 3), 4);
  // A missing grade, written as 0, nothing or a blank, gives 0 in silence. The unknown grade Z
  // gives 0 as well, but is reported.
  for (const char* none : {"0", "", " "}) EXPECT_EQ(PropHelper::GetStat("职业", none, "hp", 3), 0);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(PropHelper::GetStat("职业", "Z", "hp", 3), 0);
  EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(TablesTest, TextsFollowTheLanguageAtEachCall) {
  // The byte order mark must not stick to the first header cell, and columns are found by name,
  // not by position. The second row of k wins; in its text \n becomes a line break while \t stays
  // two characters.
  tables.Write("lang", "\xEF\xBB\xBF英文,序号,简中,繁中\nold,k,旧,舊\ntwo\\nlines\\t,k,简,繁\n");
  tables.Add("materials", "m", {{"名称", "简"}, {"名称_zht", "繁"}, {"名称_en", "ore"}, {"描述_en", "heavy"}});
  Tables::LoadAll();
  EXPECT_EQ(log.problems, Strings{"dunplicate lang id:k"});

  const auto ore = ResHelper::GetResData("m");
  // Language codes are case-sensitive: EN yields empty texts, and unlike the absent id below this
  // is not reported as a missing word.
  for (const Strings& expected : {Strings{"zhs", "简", "简", ""}, Strings{"zht", "繁", "繁", ""},
                                  Strings{"en", "two\nlines\\t", "ore", "heavy"}, Strings{"EN", "", "", ""}}) {
    GameOption::main->lang = expected[0];
    EXPECT_EQ((Strings{expected[0], LangHelper::GetString("k"), ore->name(), ore->desc()}), expected);
  }
  EXPECT_EQ(LangHelper::GetString("absent"), "");
  EXPECT_EQ(log.Count("not find word:"), 1);
}

}  // namespace
