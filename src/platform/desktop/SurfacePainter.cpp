#include "platform/desktop/SurfacePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/desktop/SdlSession.h"

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Signed distance from a point to a rounded rectangle's edge; negative inside.
float RoundedDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
  float qx = std::abs(px - cx) - (hw - r);
  float qy = std::abs(py - cy) - (hh - r);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}
}  // namespace

SurfacePtr SurfacePainter::NewSurface(int w, int h) {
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

void SurfacePainter::Blend(int x, int y, SDL_Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f) return;
  auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch);
  std::uint32_t d = row[x];
  float sa = static_cast<float>(c.a) / 255.0f * std::min(coverage, 1.0f);
  float da = static_cast<float>((d >> 24) & 0xFF) / 255.0f;
  float oa = sa + da * (1.0f - sa);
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
  float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(width, static_cast<int>(std::ceil(x + w)));
  int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(height, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py) {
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
  float ir = std::clamp(r - thickness, 0.0f, std::min(ihw, ihh));
  int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(width, static_cast<int>(std::ceil(x + w)));
  int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(height, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      float fx = static_cast<float>(px) + 0.5f, fy = static_cast<float>(py) + 0.5f;
      float outer = std::clamp(0.5f - RoundedDistance(fx, fy, cx, cy, hw, hh, r), 0.0f, 1.0f);
      float inner = std::clamp(0.5f - RoundedDistance(fx, fy, cx, cy, ihw, ihh, ir), 0.0f, 1.0f);
      Blend(px, py, color, outer - inner);
    }
}

void SurfacePainter::FillCircle(float cx, float cy, float radius, SDL_Color color) {
  FillRoundedRect(cx - radius, cy - radius, radius * 2.0f, radius * 2.0f, radius, color);
}

void SurfacePainter::ShadeRadial(float centreGain, float edgeGain) {
  float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
  for (int py = 0; py < height; ++py) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + py * target->pitch);
    for (int px = 0; px < width; ++px) {
      float dx = (static_cast<float>(px) - cx) / cx, dy = (static_cast<float>(py) - cy) / cy;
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
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(source, nullptr, target, &at);
}
