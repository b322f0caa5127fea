#pragma once
#include <cstdint>
#include <functional>

#include "platform/sequencing/Ease.h"

// A handle to one tween, made by the Tweens facade. It names the tween by id, so it can be
// kept after the tween has ended: calls on a tween that completed or was killed do nothing.
// The setters return the handle for chaining.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id_) : id(id_) {}

  Tween SetEase(Ease ease) const;
  // Waiting time before the tween starts playing (and captures its start value).
  Tween SetDelay(float seconds) const;
  // Runs after every step that wrote a value, the last one included.
  Tween OnUpdate(std::function<void()> callback) const;
  // Runs once the target holds the end value; never for a killed tween.
  Tween OnComplete(std::function<void()> callback) const;

  std::uint64_t Id() const { return id; }

 private:
  std::uint64_t id = 0;
};
