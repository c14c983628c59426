/*
 * Writes CSV files into a temporary folder and makes that folder the one resources come from. One
 * map of column lists yields both the header and the cells of each added row, so the two agree in
 * number and order. The constructor writes the headers first, since adding a row appends to its
 * table's file.
 */
#include "support/small_tables.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/resources.h"

namespace {

// Each table's columns after its id, as "name" or "name=default". A default of "@" is the row's id.
const std::string kTexts = "名称=@ 名称_zht=@ 名称_en=@ 描述 描述_zht 描述_en ";
const std::string kGrades = "物攻=0 魔攻=0 物防=0 魔防=0 ";
const std::string kFormulas = "int1 int2 float1 float2";
// The order of the columns here is their order in the file. A new column needs a place here before
// a test can name it in Add.
const std::map<std::string, std::string> kColumns = {
    {"prop", "atkp=1 atkm=1 defp=1 defm=1 hp=1 mp=1"},
    {"lang", "简中=@ 繁中=@ 英文=@"},
    {"materials", kTexts + "价格=1 稀有度=1 等级=1 类别=材料 图片地址"},
    {"majors", kTexts + kGrades + "生命=A 魔力=0 等级=1 图片路径 解锁关卡=-1 装备位 类型=近战 技能 词缀 前置职业"},
    {"monsters",
     kGrades + "生命=A 名称=@ 描述 图片路径 普通掉落 精英掉落 Boss掉落 类型=近战 词缀 无尽是否出现=是 是否大boss"},
    {"interactions", kTexts + "互动前图片 互动后图片 互动前可交互=是 互动后可交互"},
    {"blackmarket", "商品 交换物"},
    {"equipments", kTexts + kGrades +
                       "生命=0 魔力=0 图片地址 类型=武器 详细类型=单手剑 穿戴等级=1 比例 基础稀有度=1 研究材料 "
                       "制造材料 金木布皮药食 前置条件 附加词缀 附加技能"},
    {"skills", kTexts + "图片路径 目标 冷却=1 次数=-1 消耗=0 " + kFormulas},
    {"words", kTexts + "颜色=buff 可否自带 是否自动调整 " + kFormulas},
    {"stages", kTexts + "图片路径 子关卡 宽度=5 高度=5 等级=1 Boss计数=0 精英计数=0 小怪计数=0 地图类型 怪物 精英 boss "
                        "交互物 过关条件 玩家词缀 怪物词缀 食物消耗=1 光亮消耗=1 精神消耗=0"},
};

std::vector<std::pair<std::string, std::string>> ColumnsAndDefaults(const std::string& table) {
  std::vector<std::pair<std::string, std::string>> columns;
  // An unknown table throws std::out_of_range here, before Add has written anything.
  std::istringstream words(kColumns.at(table));
  for (std::string word; words >> word;) {
    const std::size_t sign = word.find('=');
    // "冷却=1" gives the name "冷却" and the default "1". Without a sign, substr runs to the end of
    // the word and the default is empty.
    columns.emplace_back(word.substr(0, sign), sign == std::string::npos ? "" : word.substr(sign + 1));
  }
  return columns;
}

// Quotes keep commas and line breaks inside one cell, and a quote within it is doubled: a"b
// becomes "a""b".
std::string Quoted(const std::string& cell) {
  std::string quoted = "\"";
  for (const char c : cell) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

}  // namespace

SmallTables::SmallTables() {
  std::filesystem::create_directory(folder_.Path("data"));
  Resources::SetFolder(folder_.Path());
  for (const auto& [table, ignored] : kColumns) {
    std::string header = table == "prop" ? "id" : "序号";
    for (const auto& column : ColumnsAndDefaults(table)) header += "," + column.first;
    Write(table, header + "\n");
  }
  // These props must exist for grades and levels to have a value: a weapon of level 5 and grade S
  // starts from (10 + 2 × 5) × 2 = 40.
  for (const char* curve : {"职业", "怪物", "武器", "护甲", "首饰", "杂货"}) AddProp(curve, "10|2");
  AddProp("A", "1");
  AddProp("B", "0.5");
  AddProp("S", "2");
  for (const char* material : {"金属", "木材", "布料", "皮革", "药材", "食物"}) Add("materials", material);
}

void SmallTables::Add(const std::string& table, const std::string& id, const Cells& cells) {
  // Each cell is taken out of this copy when its column comes up, so what is left at the end names
  // no column. The check comes before the write, so a misspelt name leaves the file as it was.
  Cells unused = cells;
  std::string row = Quoted(id);
  for (const auto& [column, otherwise] : ColumnsAndDefaults(table)) {
    const auto given = unused.extract(column);
    row += "," + Quoted(given ? given.mapped() : otherwise == "@" ? id : otherwise);
  }
  if (!unused.empty()) throw std::invalid_argument(table + " has no column " + unused.begin()->first);
  // The stream is a temporary that closes with the statement, so the row is on disk for the next
  // load.
  std::ofstream(folder_.Path("data/" + table + ".csv"), std::ios::app) << row << '\n';
}

void SmallTables::AddProp(const std::string& id, const std::string& cell) {
  Cells cells;
  for (const auto& column : ColumnsAndDefaults("prop")) cells[column.first] = cell;
  Add("prop", id, cells);
}

void SmallTables::Write(const std::string& table, const std::string& csv) {
  // Opened without append, so the header goes too: `csv` must bring its own.
  std::ofstream(folder_.Path("data/" + table + ".csv")) << csv;
}
