/*
 * Puts single widgets into a scrolling column and checks what they draw and how they answer taps.
 * The tests set public fields on a widget and then step a frame, because the widgets pick up
 * changed fields as frames pass, not at the assignment. The column belongs to the fixture, and
 * Owner receives the taps of both the slots and the shop tiles.
 */
#include <gmock/gmock.h>

#include "engine/ui/node.h"
#include "platform/resources.h"
#include "shell/shell_test.h"
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "shell/widgets/blink.h"
#include "shell/widgets/color_helper.h"
#include "shell/widgets/equipment_slot_ctrl.h"
#include "shell/widgets/item_ctrl.h"
#include "shell/widgets/item_icon_num_price_ctrl.h"
#include "shell/widgets/item_res_ctrl.h"
#include "shell/widgets/item_summary_ctrl.h"
#include "shell/widgets/skill_ctrl.h"
#include "shell/widgets/word_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/major_helper.h"
#include "tables/skill_helper.h"
#include "tables/sprite_helper.h"
#include "tables/word_helper.h"

namespace {

struct Owner : Trackable,
               EquipmentSlotCtrl::IEquipmentSlotCtrlHandler,
               ItemIconNumPriceCtrl::IItemIconNumPriceCtrlHandler {
  void OnClick(int index) override { tapped = index; }
  // A tile hands over its object and not an index, so the number is read back from the tile that
  // was tapped.
  void OnIItemIconNumPriceCtrlClick(Object& go) override { tapped = go.Get<ItemIconNumPriceCtrl>()->num; }

  // Both handlers write here; -1 means that nothing has been tapped yet.
  int tapped = -1;
};

class WidgetsTest : public ShellTest {
 public:
  // Builds the column under the scene's canvas and fills the list handle on the way, so that a
  // test can add widgets at once.
  WidgetsTest() { Scroll(Column().LINK(list)).Into(Scene::Active().Canvas()); }

  Handle<Object> list;
  Owner owner;
};

TEST_F(WidgetsTest, ABarShowsItsFirstValueAtOnceAndRunsToLaterOnes) {
  auto& bar = list->Instantiate<ActiveSliderControler>();
  const BarFace& face = *bar.GetObject().Get<BarFace>();
  bar.showText = true;
  bar.SetValue(50);
  Step();
  EXPECT_EQ(TextOf("ActiveSliderControler"), "50/100");

  bar.SetValue(30.5);
  // Two frames on, the first block already ends at the new value, 30.5 of 100, while the number
  // and the second block are still on their way down from 50.
  Step(2);
  EXPECT_EQ(TextOf("ActiveSliderControler"), "46/100");
  EXPECT_FLOAT_EQ(face.block1End, 0.305f);
  EXPECT_FLOAT_EQ(face.block2End, 0.48f);
  Step(10);
  // The number drops the fraction: 30.5 reads 30.
  EXPECT_EQ(TextOf("ActiveSliderControler"), "30/100");
  bar.SetValue(150);
  EXPECT_EQ(bar.Value(), 100);

  // A range from 5 to 5 has no width, so the share must come out as 0 and not as a division by
  // zero.
  bar.InitValue(5, 5, 5);
  Step();
  EXPECT_EQ(face.block1End, 0);
  EXPECT_EQ(face.block2End, 0);
  // The minimum 9 lies above the maximum 0. The bar reports this when its next frame runs, so the
  // log is emptied in between.
  bar.InitValue(5, 9, 0);
  TakeLog();
  Step();
  EXPECT_EQ(TakeLog().at(0).text, "error  max < min, obj:ActiveSliderControler");
}

TEST_F(WidgetsTest, ShopTilesDrawOnlyNearTheScreenAndATapOnTheirBarIsTheirs) {
  list->BindRows<ItemIconNumPriceCtrl>(30, [this](ItemIconNumPriceCtrl& tile, std::size_t i) {
    tile.spriteItem = SpriteHelper::GetSprite("ui/star");
    tile.num = static_cast<int>(i);
    tile.showSlider = true;
    tile.cb = &owner;
  });
  Step(3);
  // Of the 30 tiles only those near the screen have their picture switched on.
  EXPECT_EQ(Screen::Named("goImageItem").size(), 8u);
  // Brings the end of the list into view and sets tapped to 29. The touch on the bar of tile 28
  // must then overwrite it.
  Tap(list->Child(29));
  TapAt(list->Child(28).FindDescendant("goSlider")->ScreenPosition());
  EXPECT_EQ(owner.tapped, 28);
  EXPECT_FALSE(list->Child(0).FindDescendant("goImageItem")->IsActiveInScene());
}

TEST_F(WidgetsTest, CountsAndCosts) {
  auto& item = list->Instantiate<ItemCtrl>();
  auto& cost = list->Instantiate<ItemResCtrl>();
  item.id = cost.rid = Res::kWood;
  item.num = cost.num = 12000;
  // One short of the 12000 asked, so the cost turns red; at 11999 of 11999 below it is the normal
  // colour again. The cost is written in full, where the count is shortened to 12K.
  GameData::dictRes[Res::kWood] = 11999;
  Step();
  EXPECT_EQ(TextOf("ItemCtrl/goTextNum") + " " + TextOf("ItemResCtrl/goTextNum"), "12K 12000");
  EXPECT_EQ(ColorOf("ItemResCtrl/goTextNum"), Palette::kRed);

  // A count of -1 hides the number altogether.
  item.num = -1;
  cost.num = 11999;
  Step();
  EXPECT_FALSE(Has("ItemCtrl/goTextNum") || Has("goSpliter"));
  EXPECT_EQ(ColorOf("ItemResCtrl/goTextNum"), Palette::kText);
}

TEST_F(WidgetsTest, EverySlotOfEveryClassHasANameAndAPicture) {
  // An empty first child puts the slot in second place, so its tap must report 1; a slot that
  // always answered 0 would be noticed.
  list->AddChild();
  auto& slot = list->Instantiate<EquipmentSlotCtrl>();
  for (const std::string& major : MajorHelper::GetAllMajors()) {
    for (const std::string& type : MajorHelper::GetMajorData(major)->listEquipmentSlots) {
      slot.equipType = type;
      Step();
      EXPECT_NE(TextOf("goTextEquipType"), "") << type;
    }
  }

  slot.equipId = EquipmentHelper::GetAllEquipmentId().front();
  slot.cb = &owner;
  Tap("EquipmentSlotCtrl");
  EXPECT_EQ(TextOf("goTextEquipType"), EquipmentHelper::GetEquipmentData(slot.equipId)->name());
  EXPECT_EQ(owner.tapped, 1);
}

TEST_F(WidgetsTest, AffixAndSkillLinesFollowTheirFieldsAndTheLanguage) {
  auto& word = list->Instantiate<WordCtrl>();
  auto& skill = list->Instantiate<SkillCtrl>();
  word.word = "昏迷";
  word.turns = 3;
  skill.skillId = "回城-1";
  Step();
  EXPECT_EQ(TextOf("goTextTarget"), "无目标");
  // Only the option changes. The widgets must notice it by themselves within one frame, with no
  // field set anew.
  GameOption::main->lang = Lang::kEnglish;
  Step();
  // The name, then a new line with the turns left in brackets.
  EXPECT_EQ(TextOf("goTextTitle"), WordHelper::GetWordData(word.word)->name_en + "\n(3" + Text("turns") + ")");
  EXPECT_EQ(ColorOf("goTextContent"), ColorHelper::main->colorDebuff);
  EXPECT_EQ(TextOf("goTextName"), SkillHelper::GetSkillData(skill.skillId)->name_en);
  EXPECT_EQ(TextOf("goTextTarget"), "No target");
}

TEST_F(WidgetsTest, UnknownIdsAreShownAsTheyAreAndAnUnknownRarityTakesTheNearestFrame) {
  // Rarities run from 1 to 6, and a number outside takes the nearer end: 0 becomes 1 and 99
  // becomes 6.
  EXPECT_EQ(Palette::Rarity(0), Palette::Rarity(1));
  EXPECT_EQ(Palette::Rarity(99), Palette::Rarity(6));
  EXPECT_NE(Palette::Rarity(5), Palette::Rarity(6));

  list->Instantiate<ItemSummaryCtrl>().id = "odd item";
  list->Instantiate<WordCtrl>().word = "odd word";
  Step();
  EXPECT_EQ(TextOf("goTextName") + ", " + TextOf("goTextTitle"), "odd item, odd word");
  // The unknown id still appears on the screen, but it is reported as a problem as well.
  EXPECT_THAT(TakeProblems(), testing::Contains("cannot find res or equipment:odd item"));
}

TEST_F(WidgetsTest, BlinkFadesToHalfAndBackInASecond) {
  const Image& image = *Icon("ui/star").With<blink>().Into(*list).Get<Image>();
  Step(15);
  // Half a second is 15 frames, and half the opacity over them is about 0.033 a frame, so the
  // tolerance of 0.04 allows for one frame.
  EXPECT_NEAR(image.color.a, 0.5f, 0.04f);
  Step(15);
  EXPECT_NEAR(image.color.a, 1, 0.04f);
}

}  // namespace
