/*
 * Looks up functions in the C library and in one that does not exist. A failure shows as a null
 * pointer from Find, with the reason in Error.
 */
#include "platform/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SharedLibrary, FindsWhatALibraryExportsAndSaysWhatIsMissing) {
  SharedLibrary libc("libc.so.6");
  // The template argument is the function's type, so the pointer can be called with its arguments
  // checked.
  const auto length = libc.Find<decltype(std::strlen)>("strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("lantern"), 7);
  EXPECT_EQ(libc.Error(), "");

  EXPECT_EQ(libc.Find<void()>("no_such_function"), nullptr);
  EXPECT_EQ(libc.Error(), "libc.so.6 has no no_such_function");

  SharedLibrary missing("libno-such-library.so.1");
  EXPECT_EQ(missing.Find<void()>("anything"), nullptr);
  EXPECT_NE(missing.Error().find("libno-such-library.so.1"), std::string::npos) << missing.Error();
}
