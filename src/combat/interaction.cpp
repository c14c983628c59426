/*
 * Ties an object on the floor to its table record by `interactionId`; the record is looked up at
 * each use and not archived.
 */
#include "combat/interaction.h"

#include <utility>

#include "options/json.h"
#include "tables/util.h"

Interaction::Interaction(std::string tableId) : id(Util::NewId()), interactionId(std::move(tableId)) {}

RecordPtr<InteractionHelper::InteractionData> Interaction::GetInteractionData() const {
  return InteractionHelper::GetInteractionData(interactionId);
}

// An id without a record has no dialog in either state.
bool Interaction::CanShowDialog() const {
  const auto data = GetInteractionData();
  return data && (interactionState == InteractionState::beforeinter ? data->interBefore : data->interAfter);
}

void Interaction::Members(Json::Archive& member) {
  member("id", id);
  member("interactionId", interactionId);
  member("interactionState", interactionState);
}
