/*
 * Gives each scene test a game without leftovers and, when the test ends, holds the log against
 * the problems it expected.
 */
#include "scene_support/scene_test.h"

#include <set>

#include "support/fresh_game.h"
#include "support/paths.h"

SceneTest::SceneTest() : Driver({.saveDir = saves.Path(), .assets = BuildDir() + "/assets"}) { ForgetExpedition(); }

SceneTest::~SceneTest() {
  const std::vector<std::string> problems = TakeProblems();
  std::set<std::string> unexpected(problems.begin(), problems.end());
  for (const std::string& text : expected_) {
    const auto holdsText = [&text](const std::string& problem) { return problem.find(text) != std::string::npos; };
    // Searches all problems, not just those left over, because one line may satisfy several
    // expected texts.
    if (std::ranges::none_of(problems, holdsText)) ADD_FAILURE() << "No warning or error holds: " << text;
    std::erase_if(unexpected, holdsText);
  }
  // Being a set, it names a problem that was logged repeatedly just once.
  for (const std::string& problem : unexpected) ADD_FAILURE() << "In the log: " << problem;
}
