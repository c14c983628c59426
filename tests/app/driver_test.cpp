/*
 * Tests the driver that plays the app as a finger and a keyboard would, both through direct calls
 * and through text commands answered in JSON. The fixture opens a scene with a scrolling list and
 * a text field. Each row's click adds its index to clicked, so a test can tell which rows were
 * really hit and in what order.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "economy/game_data.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "playtest/protocol.h"
#include "scene_support/scene_test.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A field at the top, and a list of 40 buttons of which three are in sight.
class DriverTest : public SceneTest {
 protected:
  DriverTest() {
    Scene::Register("List", [this](Scene& scene) {
      Node rows = Column().Gap(0);
      for (int i = 0; i < 40; ++i) {
        const std::string number = std::to_string(i);
        // The click callback runs long after the loop and therefore copies i instead of referring
        // to it.
        rows.Add(Stack({Node().With<Label>().Set<Label>([&](Label& label) { label.SetText("row " + number + "."); })})
                     .Height(100)
                     .OnClick("ClickRow:" + number, [this, i] { clicked.push_back(i); }));
      }
      Stack({rows.Name("rows")})
          .With<ScrollView>()
          .Size(400, 250)
          .At(Anchor::kBottomLeft)
          .Name("list")
          .Into(scene.Canvas());
      Node().With<InputField>().Size(200, 80).At(Anchor::kTopLeft).Name("field").Into(scene.Canvas());
    });
    Start("List");
  }

  json Ask(std::string_view command) { return json::parse(Answer(*this, command)); }

  // Gives null for a path that the view does not list, which is how a test sees that an object is
  // out of sight. The loop's initialiser keeps the answer alive while its objects are read.
  json Viewed(std::string_view path) {
    for (const json answer = Ask("view"); const json& object : answer["objects"]) {
      if (object["path"] == path) return object;
    }
    return nullptr;
  }

  // Puts a node that catches the pointer over the scene. The tests take one Step after it before
  // they rely on it.
  void Cover() { Node().CatchPointer().Name("mask").Into(Scene::Active().Canvas()); }

  std::vector<int> clicked;
};

// The targets lie in both directions: down to 39, back up to 3, then down again to 20.
TEST_F(DriverTest, TapsDragAListUntilTheirTargetIsInSight) {
  EXPECT_FALSE(CanTap("ClickRow:39"));
  Tap("ClickRow:39");
  TapText("row 3.");
  Tap(Find("list/ClickRow:20"));
  EXPECT_THAT(clicked, ElementsAre(39, 3, 20));
  EXPECT_EQ(TextOf("ClickRow:7"), "row 7.");
}

// Covers a target missing under the given parent, one under the mask, and one that is out of sight
// while the mask is up. The empty list shows that no click got through.
TEST_F(DriverTest, ATapThatNoFingerCouldMakeFailsAndSaysWhy) {
  EXPECT_THAT([&] { Tap("field/ClickRow:0"); }, ThrowsMessage<Failure>(HasSubstr("nothing active matches")));
  Cover();
  Step();
  EXPECT_THAT([&] { Tap("ClickRow:0"); }, ThrowsMessage<Failure>(HasSubstr("goes to Canvas/mask")));
  EXPECT_THROW(Tap("ClickRow:30"), Failure);
  EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(DriverTest, ViewGivesTheVisiblePartsInScreenshotCoordinates) {
  const json half = Viewed("Canvas/list/rows/ClickRow:2");
  // Row 2 starts 200 below the list's top, so only 50 of its 100 fit into the height of 250. Its
  // visible part runs from 1230 to 1280, and the tap at 1255 below hits its middle.
  EXPECT_EQ(half["rect"], json({0, 1230, 400, 50}));
  EXPECT_EQ(half["tap"], true);
  EXPECT_EQ(Viewed("Canvas/list/rows/ClickRow:3"), nullptr);

  Ask("tap 200 1255");
  EXPECT_THAT(clicked, ElementsAre(2));

  Cover();
  Step();
  EXPECT_EQ(Viewed("Canvas/list/rows/ClickRow:2")["tap"], false);
}

TEST_F(DriverTest, CommandsMoveTheFingerTheClockAndTheKeyboard) {
  const Clock::LocalTime start = Clock::Now();
  for (const char* command :
       {"down 100 1250", "move 100 1100", "step 22", "up", "skip -3600.5", "tap 100 40", "type  two words "}) {
    EXPECT_EQ(Ask(command), json({{"scene", "List"}, {"lock", 0}, {"dialogs", json::array()}})) << command;
  }
  // The finger moved from 1250 up to 1100, which scrolls the list by 150.
  EXPECT_NEAR(Find("list").Get<ScrollView>()->Offset(), 150, 0.01);
  // One space ends the command word; the other spaces belong to the typed text.
  EXPECT_EQ(Find("field").Get<InputField>()->Text(), " two words ");
  // The commands together take one second of frames, and the skip moves the clock back by 3600.5
  // on top.
  EXPECT_NEAR(Clock::Now(), start + 1 - 3600.5, 1e-4);

  Ask("shot " + saves.Path("a shot.png"));
  EXPECT_TRUE(saves.Read("a shot.png").starts_with("\x89PNG"));
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithAnErrorAndChangesNothing) {
  const Clock::LocalTime start = Clock::Now();
  for (const char* command : {"", "dance", "\xFF", "step", "step -1", "step 1.5", "step 1 2", "skip nan", "skip 1e300",
                              "tap 1", "tap a b", "up 1", "view all", "type unfocused", "shot /no/such/folder/a.png"}) {
    const json answer = Ask(command);
    EXPECT_TRUE(answer.contains("error")) << command;
    EXPECT_EQ(answer["scene"], "List");
  }
  // An unchanged clock shows that no bad command ran even a single frame.
  EXPECT_EQ(Clock::Now(), start);
}

TEST_F(DriverTest, StateShowsTheUnsavedGameAndARestartLosesIt) {
  GameData::Init();
  GameData::main->money = 123;
  EXPECT_EQ(Ask("state")["game"]["money"], 123);
  // Nothing has been written yet, so the 123 in the answer comes from memory.
  EXPECT_EQ(saves.Read(GameData::kFileName), "");

  Restart();
  EXPECT_EQ(Scene::ActiveName(), SceneName::kOpening);
  GameData::Init();
  EXPECT_NE(Ask("state")["game"]["money"], 123);
}

TEST_F(DriverTest, LogGivesEachLineOnce) {
  // Empties the log first, so that the next answer holds the one expected warning and nothing from
  // the start.
  Ask("log");
  ExpectProblem("look out");
  Log::Warning("look out");
  EXPECT_EQ(Ask("log")["log"], json::parse(R"([{"level": "warning", "text": "look out"}])"));
  EXPECT_EQ(Ask("log")["log"], json::array());
}

}  // namespace
