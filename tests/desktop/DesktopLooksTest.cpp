/*
 * Paints stones, buttons and plain coloured looks into surfaces in memory and judges them by their
 * pixels, with no scene or frame involved. Stone pictures are reduced to the mean colour of their
 * ink, which is compared with an expected colour or with another stone's; the other looks are
 * sampled or counted directly. The English and the Turkish painter share one text cache.
 */
#include <cmath>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/LookTextures.h"
#include "platform/desktop/SdlSession.h"
#include "platform/desktop/TextCache.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Straight-line distance between two colours, from 0 to about 441 for black against white. The
// expected red and yellow are about 125 apart, which leaves room for the limit of 100 below.
float Distance(Rgb a, Rgb b) {
  return std::sqrt(
      static_cast<float>((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)));
}

// The mean colour of a painted picture's ink: the opaque pixels well away from the ivory.
struct Ink {
  // Stays black when no ink is found, so the mean tells something only together with a count above
  // 0.
  Rgb mean{0, 0, 0};
  int count = 0;
};

// Expects 32-bit pixels with alpha in the top byte, then red, green and blue.
Ink InkOf(SDL_Surface* s) {
  const Rgb ivory{245, 238, 220};
  long r = 0, g = 0, b = 0;
  Ink ink;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // The pitch is in bytes, so the row is found on a byte pointer before the cast to whole
      // pixels.
      Uint32 p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
      // Half-transparent pixels at the stone's outline would tint the mean.
      if (((p >> 24) & 0xFF) < 250) continue;
      Rgb c{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
      // Drops the ivory and its blends with the ink at the edges of a number. The dark yellow is
      // about 239 away from ivory and stays.
      if (Distance(c, ivory) < 120.0f) continue;
      // The rim is a darker ivory, not ink.
      if (std::abs(c.r - 150) < 20 && std::abs(c.g - 138) < 20 && std::abs(c.b - 112) < 20) continue;
      r += c.r, g += c.g, b += c.b, ++ink.count;
    }
  if (ink.count)
    ink.mean = {static_cast<int>(r / ink.count), static_cast<int>(g / ink.count), static_cast<int>(b / ink.count)};
  return ink;
}

class Looks : public ::testing::Test {
 protected:
  // Runs before the first fixture is built, so the driver is chosen before the session starts SDL.
  // The 0 keeps a value already set in the environment.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
  Looks()
      : text(nullptr, DesktopApp::kDefaultFontPath, DesktopApp::kDefaultBoldFontPath),
        english(nullptr, text, false),
        turkish(nullptr, text, true) {}
  // The order of these members matters: the session is built first and destroyed last, and the
  // text cache must exist before the two painters that take it.
  SdlSession session;
  TextCache text;
  LookTextures english;
  LookTextures turkish;
};

TEST_F(Looks, TheFourColoursAreClearlyApartAndEachStoneShowsItsOwn) {
  struct Expected {
    const char* colour;
    Rgb ink;
  };
  const Expected expected[] = {
      {"Red", {204, 28, 36}}, {"Yellow", {226, 146, 0}}, {"Blue", {20, 86, 206}}, {"Black", {26, 26, 30}}};
  std::map<std::string, Rgb> inks;
  for (const Expected& e : expected)
    for (const char* number : {"1", "7", "13"}) {
      std::string face = std::string(e.colour) + " " + number;
      SurfacePtr picture = english.PaintStoneFace(face, 54, 75);
      Ink ink = InkOf(picture.get());
      EXPECT_GT(ink.count, 150) << face << " has a printed number";
      EXPECT_LT(Distance(ink.mean, e.ink), 60.0f) << face << " is printed in its colour";
      inks[face] = ink.mean;
    }
  // Red and the dark yellow are the nearest pair.
  for (const Expected& a : expected)
    for (const Expected& b : expected) {
      // Comparing the names skips a colour against itself and the mirrored pairs, which leaves 6
      // of the 16.
      if (std::string(a.colour) >= b.colour) continue;
      EXPECT_GT(Distance(inks[std::string(a.colour) + " 7"], inks[std::string(b.colour) + " 7"]), 100.0f)
          << a.colour << " and " << b.colour;
    }
}

TEST_F(Looks, FakeAndExtraOkeysAndTheBackLookLikeNoNumberedStone) {
  // The temporary picture lives until the end of the statement, so InkOf has read its pixels
  // before they are freed.
  Ink fake = InkOf(english.PaintStoneFace("FakeOk", 54, 75).get());
  Ink extra = InkOf(english.PaintStoneFace("ExtraOk", 54, 75).get());
  Ink back = InkOf(english.PaintStoneBack(54, 75).get());
  EXPECT_GT(fake.count, 150);
  EXPECT_GT(fake.mean.g, fake.mean.r + 60) << "the fake okey's mark is green";
  EXPECT_GT(extra.count, 150);
  EXPECT_GT(extra.mean.r, extra.mean.b + 100) << "the extra okey's mark is gold and red";
  EXPECT_GT(back.count, 54 * 75 / 3) << "the back is mostly its inlay";
  for (const char* face : {"Red 7", "Yellow 7", "Blue 7", "Black 7"}) {
    Ink numbered = InkOf(english.PaintStoneFace(face, 54, 75).get());
    EXPECT_GT(Distance(fake.mean, numbered.mean), 60.0f) << face;
    EXPECT_GT(Distance(back.mean, numbered.mean), 60.0f) << face;
  }
}

TEST_F(Looks, ButtonsCarryTheirCaptionInTheDeviceLanguage) {
  EXPECT_EQ(english.ButtonLabel("reOrderSerial"), "Sort Runs");
  EXPECT_EQ(turkish.ButtonLabel("reOrderTwin"), "Çift Diz");
  EXPECT_EQ(turkish.ButtonLabel("goToTwin"), "Çifte Git");
  // A name without a caption comes back unchanged.
  EXPECT_EQ(english.ButtonLabel("somethingNew"), "somethingNew");
  // The caption is drawn: light letters on the wooden face.
  SurfacePtr button = turkish.Paint("button:goToTwin", Color::White(), 90, 60);
  int light = 0;
  for (int y = 0; y < button->h; ++y)
    for (int x = 0; x < button->w; ++x) {
      Uint32 p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(button->pixels) + y * button->pitch)[x];
      // Blue is not tested, so cream letters count as well as white ones.
      if (((p >> 16) & 0xFF) > 240 && ((p >> 8) & 0xFF) > 230) ++light;
    }
  EXPECT_GT(light, 100);
}

TEST_F(Looks, ColouredLooksTakeTheirColour) {
  // Name plates and discard spots show their material's colour, the table its cloth's.
  for (const char* face : {"namePlate", "discardSpot", "table"}) {
    for (Color c : {Color(0.95f, 0.75f, 0.2f), Color(0.2f, 0.75f, 0.3f)}) {
      SurfacePtr picture = english.Paint(face, c, 120, 60);
      // Row 30 is the middle of the 60. Column 3 lies near the left edge and column 60 at the
      // centre.
      Uint32 p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + 30 * picture->pitch)[3];
      Rgb edge{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
      Uint32 q = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + 30 * picture->pitch)[60];
      Rgb centre{static_cast<int>((q >> 16) & 0xFF), static_cast<int>((q >> 8) & 0xFF), static_cast<int>(q & 0xFF)};
      // Only the order of red and green is compared, so shading that darkens both does not matter:
      // (0.95, 0.75) must stay redder than green, (0.2, 0.75) greener than red.
      bool warm = c.r > c.g;
      for (Rgb sample : {edge, centre}) EXPECT_EQ(sample.r > sample.g, warm) << face << " keeps the hue of its colour";
    }
  }
}

}  // namespace
