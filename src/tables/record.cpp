/*
 * Picks the language at each call, so a record already held follows a changed option.
 */
#include "tables/record.h"

#include "options/game_option.h"

const std::string& LocalisedRecord::name() const { return GameOption::Localise(name_zhs, name_zht, name_en); }

const std::string& LocalisedRecord::desc() const { return GameOption::Localise(desc_zhs, desc_zht, desc_en); }
