/*
 * Keeps four formulas as text and evaluates them at a level: the getters take it from the id on
 * each call, while SetLevel is given it and writes the results into the texts.
 */
#include "tables/levelled_record.h"

#include <utility>

#include "tables/table_sheet.h"
#include "tables/util.h"

int LevelledRecord::GetInt1() const { return Util::GetRealValue(int1, Util::LevelOf(id)); }

int LevelledRecord::GetInt2() const { return Util::GetRealValue(int2, Util::LevelOf(id)); }

float LevelledRecord::GetFloat1() const { return Util::GetRealValueF(float1, Util::LevelOf(id)); }

float LevelledRecord::GetFloat2() const { return Util::GetRealValueF(float2, Util::LevelOf(id)); }

void LevelledRecord::Read(const TableRow& row) {
  row.ReadTexts(*this);
  int1 = row.Text("int1");
  int2 = row.Text("int2");
  float1 = row.Text("float1");
  float2 = row.Text("float2");
}

// The formulas stay in the record, so the getters still work afterwards and follow the new id.
void LevelledRecord::SetLevel(std::string_view levelledId, int level) {
  id = levelledId;
  // Appends to what is there, so a second call on the same record would add a second numeral;
  // start from a fresh copy.
  for (std::string* text : {&name_zhs, &name_zht, &name_en}) *text += Util::IntToRoman(level);

  const std::pair<const char*, std::string> values[] = {
      {"$int1$", std::to_string(Util::GetRealValue(int1, level))},
      {"$int2$", std::to_string(Util::GetRealValue(int2, level))},
      {"$float1$", Util::Float2String(Util::GetRealValueF(float1, level))},
      {"$float2$", Util::Float2String(Util::GetRealValueF(float2, level))},
  };
  // The numbers are the same in all three languages, so they are worked out once above.
  for (std::string* text : {&desc_zhs, &desc_zht, &desc_en}) {
    for (const auto& [placeholder, value] : values) *text = Util::ReplaceAll(std::move(*text), placeholder, value);
  }
}
