/*
 * Draws lists of items into offscreen targets and checks single pixels, along with the bitmap
 * scaling and the cache beneath. Items are placed on a screen of 720 by 1280 units with y up,
 * while PixelAt counts rows from the top, so most expected numbers come from converting one to the
 * other. A target remembers its last list and redraws only what changed, which several tests rely
 * on by drawing into the same one again.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/bitmap.h"
#include "platform/offscreen.h"
#include "platform/paint_cache.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

constexpr Bitmap::Pixel kWhite{255, 255, 255, 255};
// The fields run blue, green, red, alpha, so red is the third.
constexpr Bitmap::Pixel kRed{0, 0, 255, 255};
constexpr Bitmap::Pixel kClear{0, 0, 0, 0};

// The red of every pixel within a rectangle of the target.
std::set<int> Reds(const Offscreen& target, int left, int top, int width, int height) {
  std::set<int> reds;
  for (int y = top; y < top + height; ++y) {
    // A pixel reads as 0xRRGGBB, so the shift leaves its red.
    for (int x = left; x < left + width; ++x) reds.insert(target.PixelAt(x, y) >> 16);
  }
  return reds;
}

// Red above blue.
Sprite TwoColourSprite() {
  Offscreen picture(72, 128);
  // The blue box covers y from 0 to 640, which is the lower half because y points up.
  picture.Draw({{kScreen, kScreen, Colors::kRed, DrawBox{}}, {{0, 0, 720, 640}, kScreen, Colors::kBlue, DrawBox{}}});
  const TempFolder folder;
  EXPECT_TRUE(picture.SavePng(folder.Path("a.png")));
  // The file is read while the folder still exists; the sprite keeps the bytes and needs no file
  // later.
  return {"a", {72, 128}, folder.Read("a.png")};
}

DrawItem TextAt(Vec2 centre, const std::string& text, float outline = 0) {
  const Font font{40, true};
  return {Rect::Around(centre, {Fonts::Width(text, font), 50}), kScreen, Colors::kWhite,
          DrawText{std::make_shared<std::string>(text), font, 1, outline}};
}

TEST(Renderer, TheScreenIsCentredInItsTargetWithYUpAndClipsHold) {
  // The screen fits at half size, 360 pixels wide, which leaves bars of 120 on both sides. The red
  // clip of 100 by 200 units becomes columns 120 to 169 and rows 540 to 639. The blue box reaches
  // far beyond the screen, but its clip keeps it off the bars.
  Offscreen target(600, 640);
  target.Draw({{kScreen.Grown(500), kScreen, Colors::kBlue, DrawBox{}},
               {{0, 0, 400, 400}, {0, 0, 100, 200}, Colors::kRed, DrawBox{}}});
  EXPECT_EQ(target.PixelAt(119, 320), 0x000000);
  EXPECT_EQ(target.PixelAt(120, 539), 0x0000FF);
  EXPECT_EQ(target.PixelAt(120, 540), 0xFF0000);
  EXPECT_EQ(target.PixelAt(169, 639), 0xFF0000);
  EXPECT_EQ(target.PixelAt(170, 639), 0x0000FF);
  EXPECT_EQ(target.PixelAt(480, 320), 0x000000);
}

TEST(Renderer, TranslucentBoxesHaveSmoothCornersAndNoSeams) {
  const Color half = Colors::kWhite.WithAlpha(0.5f);
  // One unit is 0.7375 pixels here, so most edges fall within a pixel and have to be blended.
  Offscreen target(531, 944);
  target.Draw({{kScreen, kScreen, half, DrawBox{.radius = 40}}});
  const std::set<int> inside = Reds(target, 10, 10, 511, 924);
  // Half white over black is 127.5, give or take the rounding.
  EXPECT_GE(*inside.begin(), 126);
  EXPECT_LE(*inside.rbegin(), 129);
  EXPECT_EQ(target.PixelAt(2, 2), 0);
  // A corner with hard edges would show only two values; more than ten mean that it is smoothed.
  EXPECT_GT(Reds(target, 0, 0, 30, 30).size(), 10);

  target.Draw({{kScreen, kScreen, half, DrawBox{.radius = 40, .stroke = 4}}});
  EXPECT_LE(*Reds(target, 0, 0, 531, 944).rbegin(), 129);
  // A stroke of 4 units is 2.95 pixels wide and fills the top three rows between the corners.
  EXPECT_GE(*Reds(target, 29, 0, 473, 3).begin(), 120);
  // Nothing of the filled box drawn before may remain inside the outline.
  EXPECT_EQ(Reds(target, 12, 12, 507, 920), std::set{0});

  DrawList tiles;
  // Each tile is 7.375 pixels wide, so neighbours share pixels. Blending both halves there
  // separately would leave a visible seam, a second value in the row.
  for (int i = 0; i < 72; ++i) tiles.push_back({{i * 10.0f, 0, 10, 1280}, kScreen, half, DrawBox{}});
  target.Draw(tiles);
  EXPECT_EQ(Reds(target, 0, 0, 531, 1).size(), 1);
}

TEST(Renderer, SpritesAreScaledTintedAndTurnedAnticlockwise) {
  const Sprite sprite = TwoColourSprite();
  Offscreen target;
  // The tint multiplies: 0.2 of a full red is 51, or 0x33, and the blue half has no red to lose.
  target.Draw({{{0, 1240, 40, 40}, kScreen, {0.2f, 1, 1, 1}, DrawSprite{&sprite}},
               {{100, 1240, 40, 40}, kScreen, Colors::kWhite, DrawSprite{.sprite = &sprite, .rotation = 90}}});
  EXPECT_EQ(target.PixelAt(20, 5), 0x330000);
  EXPECT_EQ(target.PixelAt(20, 35), 0x0000FF);
  EXPECT_EQ(target.PixelAt(105, 20), 0xFF0000);
  EXPECT_EQ(target.PixelAt(135, 20), 0x0000FF);
}

TEST(Renderer, APictureDrawnAtItsOwnSizeIsDecodedIntoItsTextureAndBlendsAsAnyOther) {
  const Sprite sprite = TwoColourSprite();
  Offscreen target(72, 128);
  target.Draw({{kScreen, kScreen, Colors::kWhite, DrawBox{}},
               {kScreen, kScreen, Colors::kWhite.WithAlpha(0.5f), DrawSprite{&sprite}}});
  // Compares channel by channel and allows a difference of 1 for rounding.
  const auto isNear = [](std::uint32_t pixel, std::uint32_t expected) {
    for (const int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 1) {
        return false;
      }
    }
    return true;
  };
  EXPECT_PRED2(isNear, target.PixelAt(36, 10), 0xFF8080u);
  EXPECT_PRED2(isNear, target.PixelAt(36, 120), 0x8080FFu);
}

TEST(Renderer, ABackgroundIsDecodedOnceHoweverItScrollsAndWhateverElseIsRedrawn) {
  Sprite sprite = TwoColourSprite();
  // At about 0.18 pixels to a unit, each step of 1.7 units scrolls by a fraction of a pixel, so
  // the texture has to serve at positions between pixels.
  Offscreen target(133, 237);
  DrawList list{{{0, 0, 720, 2280}, kScreen, Colors::kWhite, DrawSprite{&sprite}}};
  target.Draw(list);
  sprite.png.clear();  // From now on, decoding it is an error.

  const LogCapture log;
  for (int frame = 0; frame < 20; ++frame) {
    list[0].rect.y += 1.7f;
    target.Draw(list);
    // A further box changes the list, so part of the background is redrawn even without scrolling.
    list.push_back({{0, 0, 10, 5}, kScreen, Colors::kRed, DrawBox{}});
    target.Draw(list);
  }
  EXPECT_EQ(log.problems.size(), 0);
  EXPECT_EQ(target.PixelAt(60, 100), 0x0000FF);
}

TEST(Renderer, ADamagedPictureIsReportedAndLeftOut) {
  Sprite sprite = TwoColourSprite();
  // Forty bytes keep the PNG signature and header, so the size can still be read, but no complete
  // image data.
  sprite.png.resize(40);
  const LogCapture log;
  Offscreen target(72, 128);
  target.Draw({{kScreen, kScreen, Colors::kWhite, DrawSprite{&sprite}}});
  EXPECT_EQ(log.Count("damaged"), 1);
  EXPECT_EQ(target.PixelAt(30, 30), 0);
}

TEST(Renderer, CapitalsAreCentredAndAnOutlineSurroundsThem) {
  for (const int outline : {0, 4}) {
    Offscreen target;
    target.Draw({TextAt({100, 1180}, "H", outline)});
    // A capital of size 40 reaches 15 pixels from its centre in row 100, and an outline adds its
    // width. Without one, rows 86 and 113 must hold ink, and rows 83 and 116 none.
    const int reach = 15 + outline;
    for (const int inked : {100 - reach + 1, 100 + reach - 2})
      EXPECT_EQ(*Reds(target, 50, inked, 100, 1).rbegin(), 255);
    for (const int bare : {100 - reach - 2, 100 + reach + 1}) EXPECT_EQ(Reds(target, 50, bare, 100, 1), std::set{0});
  }
}

TEST(Renderer, AStillScreenRedrawsNothingAndASmallChangeLittle) {
  DrawList list{{kScreen, kScreen, Colors::kBlue, DrawBox{}}, TextAt({100, 1200}, "0:59"), TextAt({600, 80}, "12")};
  Offscreen target;
  // Draw returns the number of pixels it redrew: all of them for the first list, none for an equal
  // one.
  EXPECT_EQ(target.Draw(list), 720 * 1280);
  EXPECT_EQ(target.Draw(list), 0);
  list[1] = TextAt({100, 1200}, "0:58");
  list[2] = TextAt({600, 80}, "13");
  EXPECT_LT(target.Draw(list), 720 * 1280 / 30);
}

TEST(Renderer, RedrawingOnlyWhatChangedGivesTheSamePictureAsRedrawingAll) {
  // A fixed seed gives the same lists in every run, so a failing round can be repeated.
  Random::Seed(7);
  const Sprite sprite = TwoColourSprite();
  const auto anyItem = [&]() -> DrawItem {
    const Vec2 centre{Random::Float(0, 720), Random::Float(0, 1280)};
    const Rect rect = Rect::Around(centre, {Random::Float(0, 400), Random::Float(0, 400)});
    const Color color{Random::Float(0, 1), 1, 1, Random::Float(0.5f, 1.3f)};
    const DrawItem choices[] = {TextAt(centre, "Égj（金）", Random::Int(0, 2) * 3),
                                {rect, kScreen.Grown(-100), color, DrawBox{30, Random::Int(0, 3) * 20.0f}},
                                {rect, kScreen, color, DrawSprite{&sprite, 8, Random::Int(0, 2) * 33.0f}}};
    // The upper bound of Random::Int is exclusive; this index and the iterators from `anywhere`
    // depend on it.
    return choices[Random::Int(0, 3)];
  };
  DrawList list;
  while (list.size() < 24) list.push_back(anyItem());
  const auto anywhere = [&] { return list.begin() + Random::Int(0, static_cast<int>(list.size())); };

  Offscreen patched(190, 333);
  for (int round = 0; round < 30; ++round) {
    list.erase(anywhere());
    list.insert(anywhere(), anyItem());
    // A swap changes only which item covers which, and that too has to be noticed as a change.
    if (round % 3 == 0) std::iter_swap(anywhere(), anywhere());
    patched.Draw(list);
    // The new target has nothing to reuse and draws everything, while `patched` carries its
    // picture from round to round. They must agree exactly, since small errors would pile up.
    Offscreen whole(190, 333);
    whole.Draw(list);
    int differences = 0;
    for (int i = 0; i < 190 * 333; ++i)
      differences += patched.PixelAt(i % 190, i / 190) != whole.PixelAt(i % 190, i / 190);
    ASSERT_EQ(differences, 0) << "round " << round;
  }
}

TEST(Bitmap, ShrinkingAveragesAndTransparentPixelsDarkenNothing) {
  const Bitmap small = Bitmap{4, 1, {kClear, kClear, kClear, kWhite}}.Resized(1, 1);
  // One opaque pixel among four gives an alpha of 255 / 4, rounded to 64. The colour is weighted
  // by alpha, so the clear pixels do not pull the white towards black.
  EXPECT_EQ(small.pixels[0].a, 64);
  EXPECT_EQ(small.pixels[0].r, 255);
}

TEST(Bitmap, AFramesBorderKeepsItsWidth) {
  // A border of 1 pixel in the source becomes 2 in the result, so only the middle is stretched,
  // from one pixel to four. A '?' below would mark a blend of the two.
  const Bitmap wide = Bitmap{3, 1, {kRed, kWhite, kRed}}.Resized(8, 1, 1, 2);
  std::string colours;
  for (const Bitmap::Pixel pixel : wide.pixels) colours += pixel.g == 0 ? 'r' : pixel.g == 255 ? 'w' : '?';
  EXPECT_EQ(colours, "rrwwwwrr");
}

TEST(PaintCache, DropsTheLongestUnusedButNeverWhatIsOnScreen) {
  PaintCache<char, Bitmap> cache;
  std::string made;
  const auto frame = [&](std::string_view keys) {
    for (const char key : keys) {
      cache.Get(key, [&] {
        made += key;
        return Bitmap{1, 2500, std::vector(2500, kRed)};
      });
    }
    cache.Trim(15000);
  };
  for (const char* keys : {"a", "b", "a", "c", "a", "b", "abxy", "abxy"}) frame(keys);
  // `made` records each bitmap that had to be made. b appears twice because it went unused while a
  // and c were drawn; a was used in between and stayed. The second "abxy" makes nothing, so all
  // four outlived the trim.
  EXPECT_EQ(made, "abcbxy");
}

}  // namespace
