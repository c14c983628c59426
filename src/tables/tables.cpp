/*
 * Runs the table loads one after another in a fixed order. The stat table comes first because
 * grade cells are checked against it, and an error in one load leaves the later ones unrun.
 */
#include "tables/tables.h"

#include "tables/black_market_helper.h"
#include "tables/equipment_helper.h"
#include "tables/interaction_helper.h"
#include "tables/lang_helper.h"
#include "tables/major_helper.h"
#include "tables/monster_helper.h"
#include "tables/prop_helper.h"
#include "tables/res_helper.h"
#include "tables/skill_helper.h"
#include "tables/stage_helper.h"
#include "tables/word_helper.h"

void Tables::LoadAll() {
  PropHelper::Load();
  LangHelper::Load();
  WordHelper::Load();
  ResHelper::Load();
  EquipmentHelper::Load();
  ResHelper::AutoMakeDrawing();
  SkillHelper::Load();
  MajorHelper::Load();
  MonsterHelper::Load();
  StageHelper::Load();
  InteractionHelper::Load();
  BlackMarketHelper::Load();
}
