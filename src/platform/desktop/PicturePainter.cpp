/*
 * Paints each picture from plain shapes onto a fresh surface of the size asked for. Paint matches
 * the key, then hands one SurfacePainter to the drawing method for that picture. Within a method,
 * later shapes cover earlier ones, so the order of the calls is the layering. Positions and sizes
 * are fractions of the surface's width, height or shorter side, with a floor in pixels on many
 * thin lines, so one method serves any size. The text cache is the one thing kept between calls,
 * and the logo alone uses it.
 */
#include "platform/desktop/PicturePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/desktop/SurfacePainter.h"
#include "platform/desktop/TextCache.h"
#include "platform/world/PictureKeys.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

constexpr SDL_Color kInk{34, 34, 40, 255};
constexpr SDL_Color kGold{250, 196, 40, 255};
constexpr SDL_Color kGoldDeep{196, 128, 10, 255};
constexpr SDL_Color kTick{32, 158, 76, 255};
constexpr SDL_Color kWarning{214, 40, 40, 255};

// Four skins, five hair colours and four looks, turned by the avatar's number so that
// neighbours differ in several ways at once.
constexpr std::array<SDL_Color, 4> kSkins{
    {{250, 220, 190, 255}, {232, 188, 148, 255}, {196, 140, 96, 255}, {140, 92, 60, 255}}};
// The array lengths must match the divisors used in Avatar (4, 5 and 6): a shorter array would be
// read past its end, and added colours would not be picked.
constexpr std::array<SDL_Color, 5> kHair{
    {{40, 30, 24, 255}, {120, 70, 30, 255}, {228, 190, 96, 255}, {170, 60, 30, 255}, {150, 150, 156, 255}}};
constexpr std::array<SDL_Color, 6> kShirts{{{46, 110, 200, 255},
                                            {210, 60, 60, 255},
                                            {40, 150, 100, 255},
                                            {230, 150, 30, 255},
                                            {120, 70, 170, 255},
                                            {60, 60, 70, 255}}};

// Turns hue, saturation and value into RGB. The hue circle is cut into six parts of 60 degrees; c
// is the strongest channel's share, x the second's. Hue(120, 0.35, 0.95) has h = 2, c = 0.3325, x
// = 0 and m = 0.6175, which gives a pale green of 157, 242, 157. The angle must not be negative,
// since fmod keeps the sign.
SDL_Color Hue(float degrees, float saturation, float value) {
  float h = std::fmod(degrees, 360.0f) / 60.0f;
  float c = value * saturation, x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f)), m = value - c;
  float r = 0, g = 0, b = 0;
  if (h < 1)
    r = c, g = x;
  else if (h < 2)
    r = x, g = c;
  else if (h < 3)
    g = c, b = x;
  else if (h < 4)
    g = x, b = c;
  else if (h < 5)
    r = x, b = c;
  else
    r = c, b = x;
  // Adding m lifts all three channels alike, so the strongest ends at value and the weakest at
  // value - c. With saturation and value within 0 to 1 the result fits a byte.
  auto byte = [m](float v) { return static_cast<Uint8>(std::lround((v + m) * 255.0f)); };
  return {byte(r), byte(g), byte(b), 255};
}

// Ten corners, 36 degrees apart, on the outer and inner radius by turns. The first angle is -90
// degrees, which points up because y grows downwards: corner 0 lies at (cx, cy - outer).
std::vector<SDL_FPoint> StarCorners(float cx, float cy, float outer, float inner) {
  std::vector<SDL_FPoint> corners;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float angle = -kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
    corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return corners;
}

}  // namespace

PicturePainter::PicturePainter(TextCache& text_) : text(text_) {}

SurfacePtr PicturePainter::Paint(const std::string& key, int w, int h) {
  // A width or height below 1 becomes 1 here, so the drawing methods take their measures from the
  // painter and not from w and h.
  SurfacePtr surface = SurfacePainter::NewSurface(w, h);
  SurfacePainter p(surface.get());
  int avatar = 0;
  bool blink = false;
  // ReadAvatar fills in the number and the blink flag when the key is an avatar's; the other keys
  // are compared whole. With no match nothing is drawn and the surface stays transparent.
  if (PictureKeys::ReadAvatar(key, avatar, blink))
    Avatar(p, avatar, blink);
  else if (key == PictureKeys::starOn || key == PictureKeys::starOff)
    Star(p, key == PictureKeys::starOn);
  else if (key == PictureKeys::soundOn || key == PictureKeys::soundOff)
    Sound(p, key == PictureKeys::soundOn);
  else if (key == PictureKeys::tabSettings)
    Tab(p, true, false);
  else if (key == PictureKeys::tabOther)
    Tab(p, false, false);
  else if (key == PictureKeys::tabSettingsSelected)
    Tab(p, true, true);
  else if (key == PictureKeys::tabOtherSelected)
    Tab(p, false, true);
  else if (key == PictureKeys::toggleOff)
    ToggleBox(p);
  else if (key == PictureKeys::toggleOn)
    Tick(p);
  else if (key == PictureKeys::splashLogo)
    Logo(p);
  else if (key == PictureKeys::noConnection)
    NoConnection(p);
  else if (key == PictureKeys::giftDay || key == PictureKeys::giftClaimed)
    Gift(p, key == PictureKeys::giftClaimed);
  else if (key == PictureKeys::giftBonus)
    Bonus(p);
  return surface;
}

// Draws a portrait in a centred square of side s, from back to front. The number alone fixes the
// look: 7 gives skin 3, hair (1 + 7) % 5 = 3, shirt 36 % 6 = 0, style (3 + 7) % 4 = 2 (bald) and
// extra (2 + 21) % 4 = 3 (beard). Changing one of these formulas changes the faces of existing
// avatars.
void PicturePainter::Avatar(SurfacePainter& p, int index, bool blink) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  float s = std::min(w, h), ox = (w - s) * 0.5f, oy = (h - s) * 0.5f;
  auto X = [&](float f) { return ox + f * s; };
  auto Y = [&](float f) { return oy + f * s; };
  // A negative number is drawn as its positive twin, -3 as 3; a negative remainder would index
  // outside the colour arrays.
  int i = std::abs(index);
  SDL_Color skin = kSkins[static_cast<std::size_t>(i % 4)];
  SDL_Color hair = kHair[static_cast<std::size_t>((i / 4 + i) % 5)];
  SDL_Color shirt = kShirts[static_cast<std::size_t>((i * 5 + 1) % 6)];
  int style = (i / 2 + i) % 4;      // short, long, bald, cap
  int extra = (i / 3 + i * 3) % 4;  // none, glasses, moustache, beard

  // Spreads the backgrounds evenly round the colour circle, so neighbouring numbers lie 360 /
  // avatarCount degrees apart.
  SDL_Color back = Hue(static_cast<float>(i) * 360.0f / static_cast<float>(PictureKeys::avatarCount), 0.35f, 0.95f);
  p.FillRoundedGradient(X(0), Y(0), s, s, s * 0.18f, back, SurfacePainter::Scaled(back, 0.78f));

  // Long hair has to come before the shirt and the face: they cover its middle and its ends,
  // leaving hair at both sides of the head.
  if (style == 1) p.FillRoundedRect(X(0.22f), Y(0.16f), s * 0.56f, s * 0.62f, s * 0.26f, hair);
  // The shirt runs to 1.14 of the square's height. On a square surface its lower rounded corners
  // fall outside and are clipped, so the shoulders meet the bottom edge.
  p.FillRoundedGradient(X(0.16f), Y(0.74f), s * 0.68f, s * 0.4f, s * 0.2f, shirt, SurfacePainter::Scaled(shirt, 0.8f));
  p.FillRoundedRect(X(0.43f), Y(0.6f), s * 0.14f, s * 0.16f, s * 0.04f, SurfacePainter::Scaled(skin, 0.9f));
  // Short hair is a disc slightly wider than the face painted over it, so just a rim shows at the
  // top and sides. The fringe below is added after the face to cover the forehead.
  if (style == 0) p.FillCircle(X(0.5f), Y(0.4f), s * 0.25f, hair);
  p.FillRoundedRect(X(0.29f), Y(0.2f), s * 0.42f, s * 0.46f, s * 0.2f, skin);
  if (style == 0 || style == 1) p.FillRoundedRect(X(0.28f), Y(0.17f), s * 0.44f, s * 0.13f, s * 0.06f, hair);
  // The cap takes the shirt's colour; the darker brim is drawn second and sticks out on both sides
  // of the crown.
  if (style == 3) {
    p.FillRoundedRect(X(0.26f), Y(0.13f), s * 0.48f, s * 0.16f, s * 0.08f, shirt);
    p.FillRoundedRect(X(0.22f), Y(0.25f), s * 0.56f, s * 0.05f, s * 0.025f, SurfacePainter::Scaled(shirt, 0.7f));
  }

  float eyeY = 0.41f, eyeR = s * 0.03f;
  // A blink swaps each round eye for a short level stroke at the same spot, so the two versions of
  // an avatar differ in the eyes alone.
  for (float ex : {0.41f, 0.59f}) {
    if (blink)
      p.FillSegment(X(ex - 0.035f), Y(eyeY), X(ex + 0.035f), Y(eyeY), s * 0.018f, kInk);
    else
      p.FillCircle(X(ex), Y(eyeY), eyeR, kInk);
  }
  // The lenses are 0.13 wide and centred on the eyes, so their inner edges lie at 0.41 + 0.065 =
  // 0.475 and 0.59 - 0.065 = 0.525. The bridge joins just those two points, and moving the eyes
  // means moving it too.
  if (extra == 1) {
    for (float ex : {0.41f, 0.59f})
      p.FillRoundedRing(X(ex - 0.065f), Y(eyeY - 0.055f), s * 0.13f, s * 0.11f, s * 0.04f, std::max(1.0f, s * 0.015f),
                        kInk);
    p.FillSegment(X(0.475f), Y(eyeY - 0.01f), X(0.525f), Y(eyeY - 0.01f), std::max(1.0f, s * 0.015f), kInk);
  }
  // The beard comes before the mouth, which it would otherwise hide.
  if (extra == 3) p.FillRoundedRect(X(0.31f), Y(0.5f), s * 0.38f, s * 0.17f, s * 0.12f, hair);
  // Arc angles run anticlockwise from the right, so 215 to 325 degrees is the bottom of the
  // circle: a smile.
  p.FillArc(X(0.5f), Y(0.47f), s * 0.1f, std::max(1.0f, s * 0.022f), 215.0f, 325.0f, {150, 50, 50, 255});
  if (extra == 2) p.FillRoundedRect(X(0.42f), Y(0.52f), s * 0.16f, s * 0.035f, s * 0.017f, hair);
}

void PicturePainter::Star(SurfacePainter& p, bool on) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  float r = std::min(w, h) * 0.5f;
  // Two stars on one centre: the larger, darker one shows round the smaller as a border. The
  // centre sits a little below the middle because the lower tips reach down only 0.81 of the
  // radius. On a 100-pixel square the top tip is at 53 - 49 = 4 and the lower tips are near 93.
  auto outline = StarCorners(w * 0.5f, h * 0.53f, r * 0.98f, r * 0.42f);
  auto inside = StarCorners(w * 0.5f, h * 0.53f, r * 0.8f, r * 0.33f);
  p.FillPolygon(outline, on ? kGoldDeep : SDL_Color{130, 130, 138, 255});
  p.FillPolygon(inside, on ? kGold : SDL_Color{214, 214, 220, 255});
}

void PicturePainter::Sound(SurfacePainter& p, bool on) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  float s = std::min(w, h), ox = (w - s) * 0.5f, oy = (h - s) * 0.5f;
  p.FillCircle(w * 0.5f, h * 0.5f, s * 0.48f, on ? SDL_Color{40, 150, 90, 255} : SDL_Color{110, 110, 118, 255});
  SDL_Color white{255, 255, 255, 255};
  p.FillPolygon({{ox + s * 0.22f, oy + s * 0.4f},
                 {ox + s * 0.34f, oy + s * 0.4f},
                 {ox + s * 0.5f, oy + s * 0.25f},
                 {ox + s * 0.5f, oy + s * 0.75f},
                 {ox + s * 0.34f, oy + s * 0.6f},
                 {ox + s * 0.22f, oy + s * 0.6f}},
                white);
  // The floor of 1.5 pixels keeps the strokes visible on very small icons.
  float line = std::max(1.5f, s * 0.05f);
  if (on) {
    // Both arcs are centred on the loudspeaker's right edge and sweep 45 degrees to either side of
    // straight right, like waves leaving it.
    p.FillArc(ox + s * 0.5f, oy + s * 0.5f, s * 0.12f, line, -45.0f, 45.0f, white);
    p.FillArc(ox + s * 0.5f, oy + s * 0.5f, s * 0.22f, line, -45.0f, 45.0f, white);
  } else {
    p.FillSegment(ox + s * 0.58f, oy + s * 0.38f, ox + s * 0.78f, oy + s * 0.62f, line, white);
    p.FillSegment(ox + s * 0.58f, oy + s * 0.62f, ox + s * 0.78f, oy + s * 0.38f, line, white);
  }
}

// The teeth are eight thick strokes pointing outwards, and the disc hides their inner ends. Their
// round caps add half the stroke, so the gear reaches 1.16 times the radius, which callers must
// leave room for.
void PicturePainter::Gear(SurfacePainter& p, float cx, float cy, float radius, SDL_Color color) {
  for (int k = 0; k < 8; ++k) {
    float a = static_cast<float>(k) * kPi / 4.0f;
    p.FillSegment(cx + std::cos(a) * radius * 0.6f, cy + std::sin(a) * radius * 0.6f, cx + std::cos(a) * radius,
                  cy + std::sin(a) * radius, radius * 0.32f, color);
  }
  p.FillCircle(cx, cy, radius * 0.72f, color);
}

void PicturePainter::Tab(SurfacePainter& p, bool settings, bool selected) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  SDL_Color top = selected ? SDL_Color{3, 220, 220, 255} : SDL_Color{70, 78, 96, 255};
  SDL_Color bottom = selected ? SDL_Color{0, 160, 170, 255} : SDL_Color{44, 50, 64, 255};
  // The panel is made taller by this radius, which pushes its lower corners off the surface. The
  // gradient stretches with it, so the last visible row is about 1 / 1.3 = 77% of the way to the
  // bottom colour.
  float radius = h * 0.3f;
  // Round at the top only: the lower corners run on under the page.
  p.FillRoundedGradient(0.0f, 0.0f, w, h + radius, radius, top, bottom);
  if (selected) p.FillRoundedRect(w * 0.08f, h * 0.88f, w * 0.84f, h * 0.12f, h * 0.06f, {255, 255, 255, 255});
  if (settings) {
    SDL_Color ink = selected ? SDL_Color{20, 60, 70, 255} : SDL_Color{200, 206, 220, 255};
    float r = h * 0.28f;
    Gear(p, w * 0.12f + r, h * 0.48f, r, ink);
    // The hub is painted in the panel's top colour to look like a hole; it does not cut through to
    // transparency.
    p.FillCircle(w * 0.12f + r, h * 0.48f, r * 0.3f, top);
  }
}

void PicturePainter::ToggleBox(SurfacePainter& p) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  float s = std::min(w, h);
  p.FillRoundedRect((w - s) * 0.5f, (h - s) * 0.5f, s, s, s * 0.18f, {248, 248, 248, 255});
  // The ring has the same outline as the box and grows inwards, so the border adds nothing to the
  // box's size.
  p.FillRoundedRing((w - s) * 0.5f, (h - s) * 0.5f, s, s, s * 0.18f, std::max(1.0f, s * 0.08f), {120, 120, 128, 255});
}

// Draws the mark alone and leaves the rest transparent; the box is the separate toggleOff picture.
// The two strokes share an end point, where their round caps form the joint.
void PicturePainter::Tick(SurfacePainter& p) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  float s = std::min(w, h), ox = (w - s) * 0.5f, oy = (h - s) * 0.5f, line = s * 0.16f;
  p.FillSegment(ox + s * 0.2f, oy + s * 0.52f, ox + s * 0.42f, oy + s * 0.74f, line, kTick);
  p.FillSegment(ox + s * 0.42f, oy + s * 0.74f, ox + s * 0.8f, oy + s * 0.28f, line, kTick);
}

void PicturePainter::Logo(SurfacePainter& p) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  p.FillRoundedGradient(0.0f, 0.0f, w, h, std::min(w, h) * 0.2f, {28, 110, 84, 255}, {14, 66, 50, 255});
  p.FillRoundedRing(0.0f, 0.0f, w, h, std::min(w, h) * 0.2f, std::max(1.0f, h * 0.03f), kGold);
  // Four stones fanned in the four colours above the name.
  const std::array<SDL_Color, 4> suits{{{204, 28, 36, 255}, {226, 146, 0, 255}, {20, 86, 206, 255}, {26, 26, 30, 255}}};
  // Taking the smaller of the two limits keeps the row within the width and clear of the name
  // below, whatever the shape of the surface.
  float sw = std::min(w * 0.12f, h * 0.22f), sh = sw * 1.4f;
  for (std::size_t k = 0; k < suits.size(); ++k) {
    // Subtracting 1.5 centres the four on the middle. With sw = 20 the step is 23, so the centres
    // lie at -34.5, -11.5, 11.5 and 34.5, and half of sw leads back to the left edge.
    float x = w * 0.5f + (static_cast<float>(k) - 1.5f) * sw * 1.15f - sw * 0.5f;
    p.FillRoundedRect(x, h * 0.12f, sw, sh, sw * 0.16f, {250, 246, 232, 255});
    p.FillCircle(x + sw * 0.5f, h * 0.12f + sh * 0.45f, sw * 0.24f, suits[k]);
  }
  int px = std::max(4, static_cast<int>(h * 0.3f));
  SurfacePtr name = text.Render("OKEY", true, px, kGold, 0, TextCache::Align::Center);
  // A name wider than 90% of the logo is rendered again at a size cut in proportion: at w = 200, a
  // name 240 wide at size 60 is redone at 60 * 180 / 240 = 45. A null result skips this, and
  // Overlay ignores null.
  if (name && static_cast<float>(name->w) > w * 0.9f) {
    px = std::max(4, static_cast<int>(static_cast<float>(px) * w * 0.9f / static_cast<float>(name->w)));
    name = text.Render("OKEY", true, px, kGold, 0, TextCache::Align::Center);
  }
  p.Overlay(name.get(), w * 0.5f, h * 0.74f);
}

void PicturePainter::NoConnection(SurfacePainter& p) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  // The point the arcs spread from sits at 0.74 of the square's height, leaving room above it for
  // the widest arc.
  float s = std::min(w, h), cx = w * 0.5f, cy = (h - s) * 0.5f + s * 0.74f;
  SDL_Color grey{150, 156, 166, 255};
  float line = std::max(1.5f, s * 0.07f);
  for (float r : {0.18f, 0.34f, 0.5f}) p.FillArc(cx, cy, s * r, line, 45.0f, 135.0f, grey);
  p.FillCircle(cx, cy, s * 0.06f, grey);
  // The red stroke comes last so that it crosses over the arcs.
  p.FillSegment(cx - s * 0.36f, cy - s * 0.6f, cx + s * 0.36f, cy + s * 0.1f, line * 1.2f, kWarning);
}

void PicturePainter::Gift(SurfacePainter& p, bool claimed) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  float s = std::min(w, h), ox = (w - s) * 0.5f, oy = (h - s) * 0.5f;
  SDL_Color box = claimed ? SDL_Color{176, 150, 150, 255} : SDL_Color{206, 40, 58, 255};
  SDL_Color ribbon = claimed ? SDL_Color{210, 196, 160, 255} : kGold;
  if (!claimed) {
    p.FillCircle(ox + s * 0.38f, oy + s * 0.24f, s * 0.11f, ribbon);
    p.FillCircle(ox + s * 0.62f, oy + s * 0.24f, s * 0.11f, ribbon);
  }
  // Lifting the lid opens the box: claimed, it ends at 0.22 + 0.16 = 0.38, above the box top at
  // 0.46. Unclaimed, it ends at 0.48 and overlaps the box, so no gap shows.
  float lidY = claimed ? 0.22f : 0.32f;
  p.FillRoundedRect(ox + s * 0.14f, oy + s * 0.46f, s * 0.72f, s * 0.46f, s * 0.05f, box);
  p.FillRoundedRect(ox + s * 0.1f, oy + s * lidY, s * 0.8f, s * 0.16f, s * 0.04f, SurfacePainter::Scaled(box, 1.12f));
  // The ribbon is drawn in two pieces, one on the box and one on the lid, so that the lid's piece
  // moves with it.
  p.FillRoundedRect(ox + s * 0.44f, oy + s * 0.46f, s * 0.12f, s * 0.46f, 0.0f, ribbon);
  p.FillRoundedRect(ox + s * 0.44f, oy + s * lidY, s * 0.12f, s * 0.16f, 0.0f, ribbon);
  if (claimed) {
    float line = s * 0.1f;
    p.FillSegment(ox + s * 0.3f, oy + s * 0.68f, ox + s * 0.45f, oy + s * 0.82f, line, kTick);
    p.FillSegment(ox + s * 0.45f, oy + s * 0.82f, ox + s * 0.74f, oy + s * 0.52f, line, kTick);
  }
}

void PicturePainter::Bonus(SurfacePainter& p) {
  float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  p.FillRoundedGradient(0.0f, h * 0.15f, w, h * 0.7f, h * 0.2f, {255, 222, 96, 255}, kGoldDeep);
  p.FillRoundedRing(0.0f, h * 0.15f, w, h * 0.7f, h * 0.2f, std::max(1.0f, h * 0.04f), {150, 92, 6, 255});
  // Seven coins, one for each day of the week claimed.
  float r = std::min(h * 0.2f, w / 18.0f);
  for (int k = 0; k < 7; ++k) {
    // The step of 2.3 radii leaves a gap between coins. The row spans 6 * 2.3 + 2 = 15.8 radii,
    // and as the radius is at most w / 18 it takes up no more than 88% of the width.
    float cx = w * 0.5f + (static_cast<float>(k) - 3.0f) * r * 2.3f;
    p.FillCircle(cx, h * 0.5f, r, {255, 240, 170, 255});
    p.FillRoundedRing(cx - r, h * 0.5f - r, 2.0f * r, 2.0f * r, r, std::max(1.0f, r * 0.22f), kGoldDeep);
  }
  for (float x : {w * 0.06f, w * 0.94f})
    p.FillPolygon(StarCorners(x, h * 0.5f, h * 0.16f, h * 0.07f), {255, 255, 255, 255});
}
