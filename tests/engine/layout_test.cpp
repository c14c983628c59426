/*
 * Checks where rows, columns, grids, flows and scroll views put their children, how labels wrap or
 * shrink, and that an unchanged screen draws the same picture. Each layout test builds a tree on
 * the canvas, runs a frame so that the layout is worked out, and reads the rectangles. The screen
 * is 1280 high with its origin at the bottom left, so content fixed to the top counts down from
 * 1280.
 */
#include "engine/engine_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/line_breaking.h"
#include "engine/ui/scroll_view.h"

namespace {

MATCHER_P4(IsAt, x, y, w, h, "") {
  const Rect rect = arg->ScreenRect();
  *result_listener << "is at " << rect.x << " " << rect.y << " " << rect.w << " " << rect.h;
  // The four differences are summed, so float rounding passes but a shift of one unit does not.
  return std::abs(rect.x - x) + std::abs(rect.y - y) + std::abs(rect.w - w) + std::abs(rect.h - h) < 0.1f;
}

Node Text(const std::string& text, int size = 22) {
  return Node().With<Label>().Set<Label>([&](Label& label) {
    label.SetFont({size});
    label.SetText(text);
  });
}

// The limit is given as a sample text, which keeps the cases free of the font's actual widths.
std::vector<std::string> Lines(std::string_view text, std::string_view widest) {
  std::vector<std::string> lines;
  for (const auto& line : WrapText(text, {}, Fonts::Width(widest, {})).lines) lines.push_back(line.text);
  return lines;
}

using LayoutTest = EngineTest;

TEST_F(LayoutTest, ARowSharesItsWidthAndClosesOverHiddenChildren) {
  Handle<Object> fixed, one, two;
  // Of 430, the padding takes 10, the fixed child 100 and the gaps 20. The remaining 300 is shared
  // 1 to 2, as 100 and 200.
  Row({Node().Size(100, 40).LINK(fixed), Node().Height(20).Grow().LINK(one), Node().Height(20).Grow(2).LINK(two)})
      .Gap(10)
      .Pad(5)
      .Width(430)
      .At(Anchor::kBottomLeft)
      .Into(Canvas());
  Step();
  EXPECT_THAT(fixed, IsAt(5, 5, 100, 40));
  EXPECT_THAT(one, IsAt(115, 15, 100, 20));
  EXPECT_THAT(two, IsAt(225, 15, 200, 20));

  fixed->SetActive(false);
  one->SetActive(false);
  Step();
  // Hidden children give up their gaps too, leaving 430 - 10 = 420, and the row is now only 20
  // high.
  EXPECT_THAT(two, IsAt(5, 5, 420, 20));
}

TEST_F(LayoutTest, GridsAndFlowsBreakIntoLines) {
  Handle<Object> cell, chip;
  Column({
             Grid(2, {Node().Height(30), Node().Height(50), Node().Height(20).LINK(cell)}).Gap(10),
             Flow({Node().Size(90, 10), Node().Size(90, 10), Node().Size(90, 10).LINK(chip)}).Gap(10),
         })
      .Gap(0)
      .Width(210)
      .At(Anchor::kTopLeft)
      .Into(Canvas());
  Step();
  // The first grid row is as high as its tallest cell: 1280 - 50 - 10 - 20 = 1200. Each cell is
  // (210 - 10) / 2 wide.
  EXPECT_THAT(cell, IsAt(0, 1200, 100, 20));
  // Two chips and a gap take 190 of 210, so the third starts a new line: 1200 - 10 - 10 - 10 =
  // 1170.
  EXPECT_THAT(chip, IsAt(0, 1170, 90, 10));
}

TEST_F(LayoutTest, AWindowHugsItsContentUntilItsListHasToScroll) {
  Handle<Object> content, footer;
  Column({Stack({Make<ScrollView>().Add(Node().Size(100).LINK(content))}), Node().Size(100, 80).LINK(footer)})
      .Gap(0)
      .At(Anchor::kTopLeft)
      .Into(Canvas());
  Step();
  EXPECT_THAT(footer, IsAt(0, 1100, 100, 80));

  content->SetSize({100, 5000});
  Step();
  // The list gives way and the footer keeps its 80, which leaves 1280 - 80 = 1200 of the content
  // in view.
  EXPECT_THAT(footer, IsAt(0, 0, 100, 80));
  EXPECT_EQ(content->VisibleRect().h, 1200);
}

TEST_F(LayoutTest, TextWrapsOrShrinksAndSaysWhenNeitherHelps) {
  const std::string text = "The lanterns are lit at dusk";
  // Measured at size 26, so the same text at size 30 is too wide and has to wrap or shrink.
  const float width = Fonts::Width(text, {26});
  Handle<Label> wrapping, shrinking, beside, boxed;
  Column({
             Text(text, 30).LINK(wrapping),
             Text(text, 30).OneLine().LINK(shrinking),
             Row({Text(text + text), Text("1 / 2").LINK(beside)}),
             Text(text, 30).Size(100, 30).LINK(boxed),
         })
      .Width(width)
      .Into(Canvas());
  Step();
  EXPECT_EQ(wrapping->GetObject().Size().y, 2 * shrinking->GetObject().Size().y);
  // The long neighbour wraps instead of squeezing this short label below its own width.
  EXPECT_GE(beside->GetObject().Size().x, Fonts::Width("1 / 2", {22}));
  EXPECT_FALSE(wrapping->Overflows() || shrinking->Overflows());
  EXPECT_TRUE(boxed->Overflows());
}

TEST_F(LayoutTest, AStillScreenGivesTheSamePicture) {
  Handle<Label> still, changing;
  Column({Text("Gold").LINK(still), Text("12").LINK(changing)}).Into(Canvas());
  Step();
  const DrawList before = engine->Picture();
  // Setting the same text or adding an empty child must leave the drawn picture equal.
  still->SetText("Gold");
  Canvas().AddChild();
  Step();
  EXPECT_TRUE(engine->Picture() == before);
  changing->SetText("13");
  Step();
  EXPECT_FALSE(engine->Picture() == before);
}

TEST(LineBreaking, KeepsWordsWholeAndPunctuationOffTheStartOfALine) {
  using testing::ElementsAre;
  EXPECT_THAT(Lines("one two three four", "three four"), ElementsAre("one two", "three four"));
  // Four characters would fit, but the comma may not begin a line, so 镇 moves down with it.
  EXPECT_THAT(Lines("灯火小镇，欢迎你", "灯火小镇"), ElementsAre("灯火小", "镇，欢迎", "你"));
  EXPECT_THAT(Lines("a\n\nb", "wide enough"), ElementsAre("a", "", "b"));
  // A word wider than the line is cut where it must be, 4 + 4 + 2, and the next word joins the
  // remainder.
  EXPECT_THAT(Lines("1 0000000000 1", "0000"), ElementsAre("1", "0000", "0000", "00 1"));
}

}  // namespace
