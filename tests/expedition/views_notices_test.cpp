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
  // A critical one grows by a tenth of its size each frame, the whole time it floats.
  const Object& critical = *Screen::Showing("-48").front();
  const float width = critical.ScreenRect().w;
  const float scale = 1.2f + 0.1f * 6;  // After the first 6 of its frames.
  StepSeconds(1.4f);
  EXPECT_NEAR(critical.ScreenRect().w / width, (scale + 0.1f * 1.4f * kFramesPerSecond) / scale, 0.1f);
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

// Seeded, a flight starts from draws that the test can make again.
struct Throw {
  Vec2 src;
  Vec2 v;
};

Throw ThrowOfSeed(std::uint64_t seed, Vec2 cellPoint) {
  Random::Seed(seed);
  const Vec2 scatter = Random::LooksInsideUnitCircle() * 50;
  const Vec2 nudge = Random::LooksInsideUnitCircle() * 0.5f;
  Random::Seed(seed);
  return {cellPoint + scatter, {std::max(0.0f, nudge.x), nudge.y}};
}

LootItemSprite* FlyingIcon() {
  const auto icons = Screen::Named("LootItemSprite");
  return icons.empty() ? nullptr : icons.front()->Get<LootItemSprite>();
}

Vec2 OnScreen(const LootItemSprite& icon) { return icon.GetObject().position + kScreen.Centre(); }

// The icon starts within 50 units of its cell, drifts right at no more than half a unit a second, and the list pulls
// it in at 300 units a second squared, one frame at a time.
TEST_F(ViewsTest, LootIsPulledIntoTheListFromNearItsCell) {
  constexpr float kFrame = 1.0f / Driver::kFramesPerSecond;
  const Vec2 cellPoint = Block(0, 0).ScreenRect().Centre();
  const Throw thrown = ThrowOfSeed(11, cellPoint);
  Views().FlyLoot("黏液", 1, cellPoint);
  Step();
  const LootItemSprite* icon = FlyingIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->src, thrown.src);
  EXPECT_LE((icon->src - cellPoint).Length(), 50);
  EXPECT_EQ(icon->dest, LootList::main->LandingPoint());

  // The formula's first steps; the icon's creation takes one at once.
  std::vector<Vec2> points{thrown.src};
  std::vector<Vec2> speeds{thrown.v};
  for (int step = 1; step <= 8; ++step) {
    const Vec2 at = points.back() + speeds.back() * kFrame;
    const Vec2 toward = icon->dest - at;
    points.push_back(at);
    speeds.push_back(speeds.back() + toward * (300 * kFrame / toward.Length()));
  }
  for (int frame = 0; frame < 5; ++frame, Step()) {
    const auto steps = static_cast<std::size_t>(std::lround(icon->totalTime / kFrame));
    ASSERT_LT(steps, points.size());
    EXPECT_NEAR(OnScreen(*icon).x, points[steps].x, 0.01f) << "after step " << steps;
    EXPECT_NEAR(OnScreen(*icon).y, points[steps].y, 0.01f) << "after step " << steps;
    EXPECT_NEAR(icon->v.x, speeds[steps].x, 0.01f) << "after step " << steps;
    EXPECT_NEAR(icon->v.y, speeds[steps].y, 0.01f) << "after step " << steps;
  }
}

// Booked once, with its sound: where it comes within 10 units of the list, or after 4 s wherever it is.
TEST_F(ViewsTest, LootIsBookedOnceOnReachingTheListOrAfterFourSeconds) {
  struct Case {
    const char* what;
    Vec2 cellPoint;
    std::uint64_t seed;
    bool reaches;
  };
  const Case cases[] = {
      {"from a cell", Block(1, 1).ScreenRect().Centre(), 5, true},
      // Fast by the time it comes to the list, it steps past it, and past it again on the way back.
      {"from afar, overshooting the list", {100, 1100}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ThrowOfSeed(c.seed, c.cellPoint);
    TakeSounds();
    Views().FlyLoot("黏液", 2, c.cellPoint);
    Step();
    float nearest = kScreen.h;
    float flown = 0;
    while (const LootItemSprite* icon = FlyingIcon()) {
      nearest = std::min(nearest, (icon->dest - OnScreen(*icon)).Length());
      flown = icon->totalTime;
      Step();
    }
    EXPECT_LE(flown, 4);
    if (c.reaches) {
      EXPECT_LT(flown, 3.5f);
      EXPECT_LT(nearest, 10);
    } else {
      EXPECT_GT(flown, 3.9f);
      EXPECT_GE(nearest, 10);
    }
    EXPECT_EQ(Count("LootListItem"), 1);
    EXPECT_EQ(std::ranges::count(TakeSounds(), "audio/sound/shiquwupin"), 1);
    Step(3);
    EXPECT_EQ(Count("LootListItem"), 1);
    StepSeconds(2.1f);
  }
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
