/*
 * Checks that text is measured as it is drawn, where lines may break, and that broken UTF-8 does
 * no harm. Fonts measures and finds breaks, Typeface draws, and the two must agree for a layout to
 * fit its text.
 */
#include "platform/fonts.h"

#include <gmock/gmock.h>

#include "platform/typeface.h"

namespace {

using testing::ElementsAre;

TEST(Fonts, MeasuredWidthIsTheDrawnWidthAtEveryScale) {
  for (const char* line : {"To the Valley of AVATARS, Wayfarer!", "金币 ×1,200（已满）：「铁剑」…", "illicit 1111"}) {
    for (const bool bold : {false, true}) {
      for (const float scale : {0.55f, 1.0f, 1.7f}) {
        // The width is measured once at size 22 and then multiplied, while the drawing is made at
        // the scaled size itself; the two may differ by 2 pixels.
        const float measured = Fonts::Width(line, {22, bold}) * scale;
        EXPECT_NEAR(Typeface{bold}.Rasterize(line, 22 * scale, 0).width, measured, 2) << line << " at " << scale;
      }
    }
  }
}

TEST(Fonts, TraditionalFormsAreOtherGlyphs) {
  const Typeface simplified{.traditional = false};
  const Typeface traditional{.traditional = true};
  EXPECT_NE(simplified.Rasterize("骨", 40, 0).coverage, traditional.Rasterize("骨", 40, 0).coverage);
}

TEST(Fonts, LinesBreakBetweenWordsAndIdeographsButNotBeforePunctuation) {
  // Offsets count bytes and include the end of the text: "an " ends at 3, "old, " at 8, "old " at
  // 12.
  EXPECT_THAT(Fonts::BreakOpportunities("an old, old inn"), ElementsAre(3, 8, 12, 15));
  // Each character here takes three bytes. Offset 6 is absent because a comma would start the next
  // line.
  EXPECT_THAT(Fonts::BreakOpportunities("旅店，铁匠"), ElementsAre(3, 9, 12, 15));
  EXPECT_THAT(Fonts::BreakOpportunities("a\nb"), ElementsAre(2, 3));
  EXPECT_THAT(Fonts::BreakOpportunities(""), ElementsAre(0));
}

TEST(Fonts, EmptyAndMalformedTextsAreHarmless) {
  EXPECT_EQ(Fonts::Width("", {}), 0);
  EXPECT_EQ(Typeface{}.Rasterize("", 22, 2).height, 0);
  EXPECT_EQ(Typeface{}.Rasterize("  ", 22, 2).height, 0);
  // A character cut short, continuation bytes without a start, and bytes that cannot start a
  // character: each text must still have a width, and its last break must be at its end.
  for (const std::string text : {"a\xE9\x87", "\x80\x80z", "\xFF\xF7\xBF\xBF\xBF"}) {
    EXPECT_GT(Fonts::Width(text, {}), 0);
    EXPECT_EQ(Fonts::BreakOpportunities(text).back(), text.size());
    EXPECT_GT(Typeface{}.Rasterize(text, 22, 0).height, 0);
  }
}

}  // namespace
