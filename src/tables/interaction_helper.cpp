/*
 * Reads the rows of interactions.csv into records held in one table and hands them out by id, so
 * Load has to run before a lookup can find anything.
 */
#include "tables/interaction_helper.h"

#include "platform/log.h"
#include "tables/table.h"

namespace InteractionHelper {
namespace {

Table<InteractionData> dictData;

InteractionData ReadRow(const TableRow& row) {
  InteractionData interaction;
  row.ReadTexts(interaction);
  interaction.spriteIdBefore = row.Text("互动前图片");
  interaction.spriteIdAfter = row.Text("互动后图片");
  interaction.interBefore = row.IsYes("互动前可交互");
  interaction.interAfter = row.IsYes("互动后可交互");
  return interaction;
}

}  // namespace

void Load() { dictData.Load("interactions.csv", "interaction", ReadRow); }

// The logged miss still comes back as null, so test the pointer before use.
RecordPtr<InteractionData> GetInteractionData(std::string_view id) {
  RecordPtr<InteractionData> interaction = dictData.Find(id);
  if (!interaction) Log::Error("not found:{}", id);
  return interaction;
}

std::vector<std::string> GetAllDictDataKeys() { return dictData.Ids(); }

}  // namespace InteractionHelper
