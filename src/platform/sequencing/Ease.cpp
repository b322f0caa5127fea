/*
 * Maps linear tween progress to eased progress through stateless polynomial curves.
 */
#include "platform/sequencing/Ease.h"

#include <algorithm>

float ApplyEase(Ease ease, float progress) {
  float t = std::clamp(progress, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2.0f * t * t;
      // At 0.75, u is 0.5 and the result 0.875; both halves give 0.5 at the middle.
      float u = 2.0f - 2.0f * t;
      return 1.0f - u * u / 2.0f;
    }
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
  }
  return t;
}
