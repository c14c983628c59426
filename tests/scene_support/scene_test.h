// The fixture of tests that play the real scenes: a Driver on the shipped assets and a save folder of its own.
//
//   TEST_F(SceneTest, Example) {
//     saves.Write("gamesave.save", text);  // Anything that must come before the game starts.
//     Start();
//     PassOpening();
//     EXPECT_EQ(Scene::ActiveName(), "MainScene");
//   }
//
// A warning or an error in the log fails the test unless it was expected. Read the log with TakeLog: a LogCapture
// would take it away from the fixture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/driver.h"
#include "support/temp_folder.h"

// A base of its own, so that the folder is made before the driver and outlasts it.
struct SaveFolder {
  TempFolder saves;
};

class SceneTest : public testing::Test, public SaveFolder, public Driver {
 public:
  SceneTest();
  ~SceneTest() override;

  // By the end of the test, at least one warning or error must hold `text`; any number may.
  void ExpectProblem(std::string text) { expected_.push_back(std::move(text)); }

 private:
  std::vector<std::string> expected_;
};
