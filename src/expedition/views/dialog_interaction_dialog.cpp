/*
 * Describes one floor object by its picture, name and text. Show stores the object before opening
 * the dialog, so SetUI finds it in place.
 */
#include "expedition/views/dialog_interaction_dialog.h"

#include "combat/interaction.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tables/sprite_helper.h"

void DialogInteractionDialog::Show(std::shared_ptr<Interaction> shown) {
  interaction = std::move(shown);
  Dialog::Show(true);
}

void DialogInteractionDialog::SetUI() {
  Dialog::SetUI();
  if (!interaction) return;
  const auto data = interaction->GetInteractionData();
  const bool used = interaction->interactionState == Interaction::InteractionState::afterinter;
  // An object that has nothing to say in its state is not described.
  if (!data || !(used ? data->interAfter : data->interBefore)) return Hide();
  // Only the picture follows the object's state; the name and description are the same before and
  // after use.
  goImage->sprite = SpriteHelper::GetSprite(used ? data->spriteIdAfter : data->spriteIdBefore);
  goTextName->SetText(data->name());
  goTextDetail->SetText(data->desc());
}
