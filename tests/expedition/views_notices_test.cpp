#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "expedition/views/battle_views_impl.h"
#include "expedition/views/loot_list.h"
#include "expedition/views_fixture.h"
#include "platform/random.h"
#include "shell/widgets/item_look.h"
#include "tables/lang_helper.h"

namespace {

int Count(const char* name) { return static_cast<int>(Screen::Named(name).size()); }

// How far apart two colours stand in brightness, from 1 (the same) to 21 (black and white).
float Contrast(Color p, Color q) {
  const auto luminance = [](Color c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float a = luminance(p);
  const float b = luminance(q);
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// The loot list's lines, hidden ones too.
int LinesHeld(const Object& object) {
  int lines = object.Get<LootListItem>() ? 1 : 0;
  for (const auto& child : object.Children()) lines += LinesHeld(*child);
  return lines;
}

}  // namespace

TEST_F(ViewsTest, ACriticalNumberFloatsLongerThanAPlainOne) {
  Views().FlyText({300, 700}, "-12", Palette::kRed, false);
  Views().FlyText({400, 700}, "-48", Palette::kRed, true);
  StepSeconds(0.2f);
  EXPECT_TRUE(Shows("-12"));
  const Object& plain = *Screen::Showing("-12").front();
  EXPECT_GT(plain.ScreenRect().Centre().y, 700);
  StepSeconds(1.4f);
  EXPECT_FALSE(Shows("-12"));
  EXPECT_TRUE(Shows("-48"));
  StepSeconds(0.5f);
  EXPECT_FALSE(Shows("-48"));
}

// A number shows the very colour that the fight gives it, and an outline that stands out from it over any floor.
TEST_F(ViewsTest, ANumberTakesTheFightsColourAndAnOutlineThatStandsOutFromIt) {
  const Color named[] = {Colors::kRed, Colors::kBlue, Colors::kGreen, Colors::kWhite, Colors::kYellow};
  for (std::size_t i = 0; i < std::size(named); ++i) {
    Views().FlyText({100.0f + 120 * i, 700}, "-" + std::to_string(i + 1), named[i], false);
  }
  Step();
  for (std::size_t i = 0; i < std::size(named); ++i) {
    SCOPED_TRACE(i);
    const auto shown = Screen::Showing("-" + std::to_string(i + 1));
    ASSERT_EQ(shown.size(), 1u);
    const Label& label = *shown.front()->Get<Label>();
    EXPECT_EQ(label.color, named[i]);
    EXPECT_GE(Contrast(label.color, label.outlineColor), 4.5f);
  }
}

TEST_F(ViewsTest, LootFliesIntoTheListWhichShowsItForTwoSeconds) {
  Views().FlyLoot("黏液", 3, Block(0, 0).ScreenRect().Centre());
  Step();
  EXPECT_EQ(Count("LootItemSprite"), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(Count("LootListItem"), 0);
  StepUntil([] { return Count("LootListItem") == 1; }, 4 * Driver::kFramesPerSecond);
  EXPECT_EQ(Count("LootItemSprite"), 0);
  EXPECT_EQ(TakeSounds().back(), "audio/sound/shiquwupin");
  EXPECT_EQ(TextOf("LootListItem/goName"), ItemLook::Of("黏液").name);
  EXPECT_EQ(TextOf("LootListItem/goNum"), "×3");
  StepSeconds(2.1f);
  EXPECT_EQ(Count("LootListItem"), 0);

  LootList::main->Add("黏液", 0);
  Step();
  EXPECT_EQ(Count("LootListItem"), 0);
}

TEST_F(ViewsTest, ALootLineIsDestroyedTheFrameAfterItHides) {
  for (int i = 0; i < 3; ++i) LootList::main->Add("黏液", i + 1);
  Step();
  EXPECT_EQ(Count("LootListItem"), 3);
  StepUntil([] { return Count("LootListItem") == 0; });
  EXPECT_EQ(LinesHeld(LootList::main->GetObject()), 3);
  Step();
  EXPECT_EQ(LinesHeld(LootList::main->GetObject()), 0);
}

TEST_F(ViewsTest, LootThrownFromTheTopRowStaysBelowTheTopBar) {
  constexpr float kBarBottom = kScreen.h - 100;
  for (int i = 0; i < 8; ++i) Views().FlyLoot("黏液", 1, {100.0f + 60 * i, kBarBottom - 50});
  float highest = 0;
  StepUntil([&] {
    for (const Object* icon : Screen::Named("LootItemSprite")) highest = std::max(highest, icon->ScreenRect().Top());
    return Count("LootItemSprite") == 0;
  });
  EXPECT_GT(highest, kBarBottom - 100);
  EXPECT_LE(highest, kBarBottom);
}

TEST_F(ViewsTest, TheTargetListSaysWhatIsLeftBeforeTheExitOpens) {
  Floor().eliteCount = 1;
  Step();
  EXPECT_EQ(TextOf("StageTargetList"),
            LangHelper::GetString("wd_left") + "\n1" + LangHelper::GetString("wd_left_elite"));
  Floor().eliteCount = 0;
  Step();
  EXPECT_EQ(TextOf("StageTargetList"), LangHelper::GetString("wd_exit_open"));
}

TEST_F(ViewsTest, AnObjectIsDescribedOnlyInAStateThatHasSomethingToSay) {
  const auto trap = PlaceObject(1, 2, "陷阱");
  Views().ShowInteractionDetail(trap);
  Step(2);
  ASSERT_EQ(TopDialog(), "DialogInteractionDialog");
  EXPECT_EQ(TextOf("DialogInteractionDialog/goTextName"), trap->GetInteractionData()->name());
  Tap("DialogInteractionDialog/Hide");
  Settle();

  trap->interactionState = Interaction::InteractionState::afterinter;
  Views().ShowInteractionDetail(trap);
  Step(2);
  EXPECT_EQ(TopDialog(), "");
  Settle();
}

TEST_F(ViewsTest, AWarningShowsForItsTimeAndANewOneStartsItAgain) {
  Views().ShowWarning("first", 1);
  StepSeconds(0.6f);
  Views().ShowWarning("second", 1);
  StepSeconds(0.6f);
  EXPECT_TRUE(Shows("second"));
  EXPECT_FALSE(Shows("first"));
  StepSeconds(0.5f);
  EXPECT_FALSE(Shows("second"));
}
