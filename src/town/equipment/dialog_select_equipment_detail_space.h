// Keeps the place of an equipment card that is far from the screen. It draws nothing.
#pragma once

#include "engine/component.h"
#include "town/equipment/equipment_card_settings.h"

class DialogSelectEquipmentDetailSpace : public Component, public EquipmentCardSettings {};
