/*
 * Looks an id up as equipment first and as a material second, so an id found in both counts as
 * equipment.
 */
#include "shell/widgets/item_look.h"

#include "platform/log.h"
#include "tables/equipment_helper.h"
#include "tables/res_helper.h"
#include "tables/sprite_helper.h"

ItemLook ItemLook::Of(const std::string& id) {
  if (const auto equipment = EquipmentHelper::GetEquipmentData(id)) {
    return {Kind::equipment, equipment->name(), equipment->rare, SpriteHelper::GetSprite(equipment->spriteId)};
  }
  if (const auto material = ResHelper::GetResData(id)) {
    return {Kind::material, material->name(), material->rare, SpriteHelper::GetSprite(material->spriteId)};
  }
  Log::Error("cannot find res or equipment:{}", id);
  // The fields left out keep their defaults, so the kind is unknown and the frame is empty.
  return {.name = id, .sprite = SpriteHelper::GetSprite("ui/question")};
}
