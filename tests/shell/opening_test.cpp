/*
 * Plays the opening scene by frames, 30 to the second, from the pictures flying in to the load of
 * the town. The scene goes from its intro to a waiting state, where a new touch starts a fade and
 * then the town with a game in place. The other tests start with prepared options, a saved game or
 * a broken table, and check what the opening makes of them.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "economy/game_data.h"
#include "platform/resources.h"
#include "scene_support/scene_test.h"
#include "shell/opening/open_main.h"
#include "shell/opening/open_scene_item_animation.h"
#include "support/paths.h"

namespace {

using OpeningTest = SceneTest;
using testing::ElementsAre;

TEST_F(OpeningTest, TheTownAssemblesItselfAndOnlyThenANewTouchLeadsOn) {
  Start();
  std::vector<Vec2> places;
  // Noted before the first frame, while the pictures still stand on their final places; the check
  // after the landing compares with these.
  for (const Handle<Object>& picture : OpenMain::main->gos0) places.push_back(picture->position);
  EXPECT_FALSE(Has("gos0:1"));

  Step(58);
  // The finger goes down during the intro and stays down past its end, through ten more frames. A
  // touch that began too early must not count as the one that leads on.
  Down(kScreen.Centre());
  EXPECT_EQ(OpenMain::main->state, OpenMain::State::intro);
  Step(4);
  EXPECT_EQ(OpenMain::main->state, OpenMain::State::waiting) << "after 2.1 s";
  Step(10);
  Up();
  EXPECT_TRUE(Has("goTextTitle") && Has("goTextPrompt"));
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Object& picture = *OpenMain::main->gos0[i];
    EXPECT_TRUE(picture.IsActive() && picture.position == places[i] && picture.scale.x == 1) << i;
  }
  const std::vector<std::string> sounds = TakeSounds();
  for (const auto& [sound, times] : {std::pair{"jifei", 1}, {"luodi", 9}, {"beng", 7}}) {
    EXPECT_THAT(sounds, testing::Contains(testing::EndsWith(sound)).Times(times));
  }

  Down(kScreen.Centre());
  Up();
  Step(8);
  EXPECT_NEAR(Find("gos0:17").Get<SpriteRenderer>()->color.a, 0.1f, 1e-5f);
  // The eighth frame leaves the picture almost transparent, and the ninth loads the town.
  Step();
  EXPECT_EQ(Scene::ActiveName(), SceneName::kTown);
  EXPECT_TRUE(GameData::main);
}

TEST_F(OpeningTest, APictureCanAlsoFlyInSpinningAndLandExactlyOnItsPlace) {
  Start();
  StepSeconds(3);
  Object& picture = *OpenMain::main->gos0[1];
  const Vec2 place = picture.position;
  // Throws away the sounds of the intro, so that the list below holds this flight alone.
  TakeSounds();
  picture.Get<OpenSceneItemAnimation>()->BeginFly();
  EXPECT_EQ(picture.position, (Vec2{3, 0}));
  Step(8);
  EXPECT_NE(picture.position, place);
  Step(2);
  // Compared exactly, because the landing must set the place itself and not stop close to it.
  EXPECT_EQ(picture.position, place) << "a third of a second later";
  // A full turn a second is 12 degrees a frame, so the tolerance of 13 allows for one frame more
  // or less.
  EXPECT_NEAR(picture.rotation, 120, 13) << "a third of a turn";
  const std::vector<std::string> sounds = TakeSounds();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_THAT(sounds, ElementsAre(testing::EndsWith("jifei"), testing::EndsWith("luodi")));
}

TEST_F(OpeningTest, ThePlayersLanguageAndGameAreThereFromTheStart) {
  saves.Write("gameoption.save", R"({"audio":true,"music":true,"username":"","lang":"en"})");
  Start();
  PassOpening();
  GameData::main->money = 4321;
  GameData::Save();

  Restart();
  StepSeconds(3);
  EXPECT_EQ(TextOf("goTextTitle"), "Lanternhold");
  PassOpening();
  EXPECT_EQ(GameData::main->money, 4321);
}

TEST_F(OpeningTest, ABrokenTableIsNamedOnTheScreenAndInTheLog) {
  TempFolder assets;
  // Everything but the data folder is only linked. The data is a real copy, so that overwriting
  // lang.csv cannot touch the shipped table.
  for (const auto& entry : std::filesystem::directory_iterator(BuildDir() + "/assets")) {
    const std::filesystem::path copy = assets.Path() / entry.path().filename();
    if (copy.filename() != "data") std::filesystem::create_symlink(entry, copy);
  }
  std::filesystem::copy(BuildDir() + "/assets/data", assets.Path() + "/data");
  // The header names four columns and the next line fills two. The header counts as row 1, so the
  // error speaks of row 2.
  assets.Write("data/lang.csv", "序号,简中,繁中,英文\nui_ok,确定\n");
  Resources::SetFolder(assets.Path());
  ExpectProblem("lang.csv");

  Start();
  StepSeconds(3);
  // This touch would normally lead on to the town; with a broken table the opening must stay.
  TapAt(kScreen.Centre());
  StepSeconds(1);
  EXPECT_EQ(Scene::ActiveName(), SceneName::kOpening);
  EXPECT_THAT(TextOf("goTextError"), testing::ContainsRegex("lang.csv, row 2, column "));
  EXPECT_FALSE(Has("goTextPrompt"));
}

}  // namespace
