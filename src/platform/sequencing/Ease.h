#pragma once

// Easing curves of the tweens.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic };

// Eased progress for a linear progress; both run from 0 to 1 (outside that range is clamped).
float ApplyEase(Ease ease, float progress);
