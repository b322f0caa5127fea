/*
 * Draws smooth-edged shapes by working out, for each pixel near a shape, how far its centre lies
 * from the edge. The distance is negative inside, and 0.5 minus it is the coverage that Blend uses
 * to lay the colour over what is there. Rectangles and circles use RoundedDistance; segments, arcs
 * and polygons pass their own distance to FillByDistance. ShadeRadial and AddGrain rework the
 * colours already present, so they belong after the fills. The painter borrows its surface, which
 * must outlive it and have the 32-bit ARGB layout NewSurface creates.
 */
#include "platform/desktop/SurfacePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/desktop/SdlSession.h"

namespace {
// Rounds and then clamps, so a gain above 1 saturates instead of wrapping: 250 * 1.12 = 280
// becomes 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Signed distance from a point to a rounded rectangle's edge; negative inside.
float RoundedDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
  // Folds the point into one quadrant and measures from the centre of the corner circle. For a 20
  // by 20 box centred on (10, 10) with r = 4, the point (19.5, 10.5) has qx = 3.5 and qy = -5.5,
  // so the distance is 3.5 - 4 = -0.5, just inside.
  float qx = std::abs(px - cx) - (hw - r);
  float qy = std::abs(py - cy) - (hh - r);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
  float dx = x1 - x0, dy = y1 - y0;
  float length2 = dx * dx + dy * dy;
  // Clamping t to the segment's ends is what gives strokes round caps. A segment of no length
  // counts as a point, which avoids dividing by zero.
  float t = length2 > 0.0f ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - (x0 + dx * t), py - (y0 + dy * t));
}

constexpr float kDegrees = 3.14159265f / 180.0f;
}  // namespace

SurfacePtr SurfacePainter::NewSurface(int w, int h) {
  // Sizes below 1 are raised to 1, so a caller gets a usable surface or an exception. The zero
  // fill that follows makes it fully transparent.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw InvalidOperationException("SDL_CreateRGBSurfaceWithFormat: " + SdlSession::LastError());
  SDL_FillRect(surface.get(), nullptr, 0);
  return surface;
}

SurfacePainter::SurfacePainter(SDL_Surface* target_) : target(target_), width(target_->w), height(target_->h) {}

SDL_Color SurfacePainter::Scaled(SDL_Color c, float gain) {
  return {ToByte(c.r * gain), ToByte(c.g * gain), ToByte(c.b * gain), c.a};
}

SDL_Color SurfacePainter::FromColor(Color c) {
  return {ToByte(c.r * 255.0f), ToByte(c.g * 255.0f), ToByte(c.b * 255.0f), ToByte(c.a * 255.0f)};
}

// Lays a colour over the pixel with alpha kept apart from the colour, hence the division by the
// resulting alpha. White at coverage 0.5 on a transparent pixel stays 255 in each channel and gets
// alpha 128.
void SurfacePainter::Blend(int x, int y, SDL_Color c, float coverage) {
  // Callers rely on this test: they pass coverage that is negative outside a shape and well above
  // 1 inside it.
  if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f) return;
  // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
  // to pixels.
  auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
  std::uint32_t d = row[x];
  float sa = static_cast<float>(c.a) / 255.0f * std::min(coverage, 1.0f);
  float da = static_cast<float>((d >> 24) & 0xFF) / 255.0f;
  float oa = sa + da * (1.0f - sa);
  // A fully transparent colour on an empty pixel would divide by zero below.
  if (oa <= 0.0f) return;
  auto mix = [&](float s, std::uint32_t shift) {
    float dv = static_cast<float>((d >> shift) & 0xFF);
    return ToByte((s * sa + dv * da * (1.0f - sa)) / oa);
  };
  std::uint32_t r = mix(c.r, 16), g = mix(c.g, 8), b = mix(c.b, 0);
  row[x] = (static_cast<std::uint32_t>(ToByte(oa * 255.0f)) << 24) | (r << 16) | (g << 8) | b;
}

void SurfacePainter::FillRoundedRect(float x, float y, float w, float h, float radius, SDL_Color color) {
  FillRoundedGradient(x, y, w, h, radius, color, color);
}

void SurfacePainter::FillRoundedGradient(float x, float y, float w, float h, float radius, SDL_Color top,
                                         SDL_Color bottom) {
  float hw = w * 0.5f, hh = h * 0.5f, cx = x + hw, cy = y + hh;
  // A radius too large for the box shrinks to half its shorter side, which turns the box into a
  // pill, or a square into a circle.
  float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(width, static_cast<int>(std::ceil(x + w)));
  int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(height, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py) {
    // The blend is measured against the whole shape and not its visible part, so clipping at the
    // surface's edge does not shift the colours.
    float t = h > 0.0f ? std::clamp((static_cast<float>(py) + 0.5f - y) / h, 0.0f, 1.0f) : 0.0f;
    SDL_Color c{ToByte(top.r + (bottom.r - top.r) * t), ToByte(top.g + (bottom.g - top.g) * t),
                ToByte(top.b + (bottom.b - top.b) * t), ToByte(top.a + (bottom.a - top.a) * t)};
    for (int px = x0; px < x1; ++px) {
      float d = RoundedDistance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, cx, cy, hw, hh, r);
      Blend(px, py, c, 0.5f - d);
    }
  }
}

void SurfacePainter::FillRoundedRing(float x, float y, float w, float h, float radius, float thickness,
                                     SDL_Color color) {
  float hw = w * 0.5f, hh = h * 0.5f, cx = x + hw, cy = y + hh;
  float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  float ihw = std::max(hw - thickness, 0.0f), ihh = std::max(hh - thickness, 0.0f);
  // The inner radius shrinks by the thickness too, so the ring stays equally wide round the
  // corners.
  float ir = std::clamp(r - thickness, 0.0f, std::min(ihw, ihh));
  int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(width, static_cast<int>(std::ceil(x + w)));
  int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(height, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      float fx = static_cast<float>(px) + 0.5f, fy = static_cast<float>(py) + 0.5f;
      // Both coverages are clamped before they are subtracted. Otherwise a pixel 10 inside the
      // outer edge and 7 inside the inner one would give 10.5 - 7.5 = 3 and be painted, not left
      // open.
      float outer = std::clamp(0.5f - RoundedDistance(fx, fy, cx, cy, hw, hh, r), 0.0f, 1.0f);
      float inner = std::clamp(0.5f - RoundedDistance(fx, fy, cx, cy, ihw, ihh, ir), 0.0f, 1.0f);
      Blend(px, py, color, outer - inner);
    }
}

void SurfacePainter::FillCircle(float cx, float cy, float radius, SDL_Color color) {
  FillRoundedRect(cx - radius, cy - radius, radius * 2.0f, radius * 2.0f, radius, color);
}

template <class Distance>
void SurfacePainter::FillByDistance(float x0, float y0, float x1, float y1, SDL_Color color, Distance distance) {
  // The extra pixel on each side leaves room for the soft edge; the limits then keep the loop on
  // the surface.
  int px0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
      px1 = std::min(width, static_cast<int>(std::ceil(x1)) + 1);
  int py0 = std::max(0, static_cast<int>(std::floor(y0)) - 1),
      py1 = std::min(height, static_cast<int>(std::ceil(y1)) + 1);
  for (int py = py0; py < py1; ++py)
    for (int px = px0; px < px1; ++px)
      Blend(px, py, color, 0.5f - distance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f));
}

void SurfacePainter::FillSegment(float x0, float y0, float x1, float y1, float thickness, SDL_Color color) {
  float r = thickness * 0.5f;
  FillByDistance(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, color,
                 [&](float px, float py) { return SegmentDistance(px, py, x0, y0, x1, y1) - r; });
}

void SurfacePainter::FillArc(float cx, float cy, float radius, float thickness, float fromDegrees, float toDegrees,
                             SDL_Color color) {
  float half = thickness * 0.5f;
  float from = fromDegrees * kDegrees, to = toDegrees * kDegrees;
  // The sine is subtracted because y grows downwards, so angles run anticlockwise from the right.
  // toDegrees must not be smaller than fromDegrees.
  float ax = cx + radius * std::cos(from), ay = cy - radius * std::sin(from);
  float bx = cx + radius * std::cos(to), by = cy - radius * std::sin(to);
  float reach = radius + half;
  FillByDistance(cx - reach, cy - reach, cx + reach, cy + reach, color, [&](float px, float py) {
    // atan2 answers within -180 to 180 degrees, so full turns are added until the angle reaches
    // the start. For an arc from 215 to 325, a point straight below gives -90, becomes 270 and
    // counts as within the sweep.
    float angle = std::atan2(cy - py, px - cx);
    while (angle < from) angle += 2.0f * 3.14159265f;
    if (angle <= to) return std::abs(std::hypot(px - cx, py - cy) - radius) - half;
    // Beyond the sweep the nearer end point counts, which rounds off both ends.
    return std::min(std::hypot(px - ax, py - ay), std::hypot(px - bx, py - by)) - half;
  });
}

void SurfacePainter::FillPolygon(const std::vector<SDL_FPoint>& corners, SDL_Color color) {
  if (corners.size() < 3) return;
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const SDL_FPoint& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  FillByDistance(x0, y0, x1, y1, color, [&](float px, float py) {
    float nearest = 1e9f;
    bool inside = false;
    // j trails i and starts at the last corner, so the outline closes without repeating the first
    // one.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const SDL_FPoint &a = corners[i], &b = corners[j];
      nearest = std::min(nearest, SegmentDistance(px, py, a.x, a.y, b.x, b.y));
      // Flips inside for each edge crossed by a ray going right. The first half also ensures that
      // a.y and b.y differ, so the division is never by zero.
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

void SurfacePainter::ShadeRadial(float centreGain, float edgeGain) {
  float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
  for (int py = 0; py < height; ++py) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + py * target->pitch);
    for (int px = 0; px < width; ++px) {
      float dx = (static_cast<float>(px) - cx) / cx, dy = (static_cast<float>(py) - cy) / cy;
      // dx and dy reach about 1 at the edges, so halving the sum of squares gives 1 in the corners
      // and 0.5 at the middle of a side. With gains of 1.2 and 0.8 a side's middle gets 1.0.
      float t = std::min(1.0f, (dx * dx + dy * dy) * 0.5f);
      float gain = centreGain + (edgeGain - centreGain) * t;
      std::uint32_t d = row[px];
      auto ch = [&](std::uint32_t shift) {
        return static_cast<std::uint32_t>(ToByte(static_cast<float>((d >> shift) & 0xFF) * gain)) << shift;
      };
      row[px] = (d & 0xFF000000u) | ch(16) | ch(8) | ch(0);
    }
  }
}

void SurfacePainter::AddGrain(int amplitude, std::uint32_t seed) {
  std::uint32_t state = seed;
  for (int py = 0; py < height; ++py) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + py * target->pitch);
    for (int px = 0; px < width; ++px) {
      state = state * 1664525u + 1013904223u;
      // Gives a step from -amplitude to +amplitude: for 3, the remainder 0 to 6 less 3. The same
      // step goes to all three channels, so it changes brightness and hardly the hue; an amplitude
      // of 0 changes nothing.
      int n = static_cast<int>((state >> 16) % static_cast<std::uint32_t>(2 * amplitude + 1)) - amplitude;
      std::uint32_t d = row[px];
      auto ch = [&](std::uint32_t shift) {
        int v = std::clamp(static_cast<int>((d >> shift) & 0xFF) + n, 0, 255);
        return static_cast<std::uint32_t>(v) << shift;
      };
      row[px] = (d & 0xFF000000u) | ch(16) | ch(8) | ch(0);
    }
  }
}

void SurfacePainter::Overlay(SDL_Surface* source, float cx, float cy) {
  if (!source) return;
  SDL_Rect at{static_cast<int>(std::lround(cx - static_cast<float>(source->w) * 0.5f)),
              static_cast<int>(std::lround(cy - static_cast<float>(source->h) * 0.5f)), source->w, source->h};
  // This setting stays on the source surface after the call. It makes the blit honour the source's
  // alpha instead of copying its transparent parts over the picture.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(source, nullptr, target, &at);
}
