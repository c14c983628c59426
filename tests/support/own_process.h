// For the few tests of what a process does once in its life, such as the first talk to the desktop's session bus, which
// the desktop's libraries keep for good, or a library that stays loaded once a request was abandoned: the test's body
// runs in a process of its own that runs nothing else, so that it neither sees what other tests left nor leaves its
// own behind. The body's failures fail the test, and are shown with it.
//
//   TEST(Keyring, Example) {
//     InOwnProcess([] { EXPECT_EQ(...); });
//   }
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

// Runs the body, writes its failures where the test that started the process reads them, and ends the process.
template <class Body>
[[noreturn]] void RunBodyAndExit(Body& body) {
  testing::TestPartResultArray results;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    body();
  }
  int failures = 0;
  for (int i = 0; i < results.size(); ++i) {
    if (!results.GetTestPartResult(i).failed()) continue;
    ++failures;
    std::cerr << results.GetTestPartResult(i) << '\n';
  }
  std::cerr.flush();
  // Without the destructors of what the test keeps running, such as a server's threads.
  std::_Exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

template <class Body>
void InOwnProcess(Body body) {
  // A process started anew, not a fork of this one and of its threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunBodyAndExit(body), testing::ExitedWithCode(EXIT_SUCCESS), "") << "the test's own process failed";
}
