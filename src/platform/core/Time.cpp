/*
 * Reads the frame clock from the current engine's fields; the time scale is the only value
 * written.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

float Time::deltaTime() { return Engine::Current().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime; }
float Time::time() { return Engine::Current().time; }
float Time::timeScale() { return Engine::Current().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { Engine::Current().timeScale = scale < 0.0f ? 0.0f : scale; }
std::uint64_t Time::frameCount() { return Engine::Current().frameCount; }
