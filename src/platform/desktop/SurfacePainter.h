#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/core/Vector3.h"
#include "platform/desktop/SdlDeleter.h"

// Draws the procedural looks into 32-bit ARGB surfaces: shapes with soft edges, gradients,
// and text surfaces laid over them.
class SurfacePainter {
 public:
  // A transparent surface; throws when SDL cannot make one.
  static SurfacePtr NewSurface(int width, int height);

  explicit SurfacePainter(SDL_Surface* target);

  int Width() const { return width; }
  int Height() const { return height; }

  void FillRoundedRect(float x, float y, float w, float h, float radius, SDL_Color color);
  // Top colour blending to the bottom one.
  void FillRoundedGradient(float x, float y, float w, float h, float radius, SDL_Color top, SDL_Color bottom);
  void FillCircle(float cx, float cy, float radius, SDL_Color color);
  // The band between a rounded rectangle's edge and `thickness` pixels inside it.
  void FillRoundedRing(float x, float y, float w, float h, float radius, float thickness, SDL_Color color);
  // A stroke with round ends.
  void FillSegment(float x0, float y0, float x1, float y1, float thickness, SDL_Color color);
  // A band of a circle from one angle to another (degrees, 0 to the right, counter-clockwise as
  // seen, y down on the surface), round at its ends.
  void FillArc(float cx, float cy, float radius, float thickness, float fromDegrees, float toDegrees, SDL_Color color);
  // Any simple polygon, its corners in order.
  void FillPolygon(const std::vector<SDL_FPoint>& corners, SDL_Color color);
  // Centre lighter, edges darker, and a fine grain: cloth and wood.
  void ShadeRadial(float centreGain, float edgeGain);
  void AddGrain(int amplitude, std::uint32_t seed);
  // Lays a (text) surface over the target, its centre at the point.
  void Overlay(SDL_Surface* source, float cx, float cy);

  static SDL_Color Scaled(SDL_Color c, float gain);
  static SDL_Color FromColor(Color c);

 private:
  void Blend(int x, int y, SDL_Color c, float coverage);
  // Covers the box's pixels by a signed distance to a shape's edge (negative inside), with a
  // one-pixel soft edge.
  template <class Distance>
  void FillByDistance(float x0, float y0, float x1, float y1, SDL_Color color, Distance distance);
  SDL_Surface* target;
  int width;
  int height;
};
