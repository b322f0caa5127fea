/*
 * Reads the screen size from the current engine, while the orientation and sleep settings live in
 * file-level variables, shared by all callers and independent of which engine is current.
 */
#include "platform/Screen.h"

#include "platform/Engine.h"

namespace {
ScreenOrientation orientationSetting = ScreenOrientation::LandscapeLeft;
bool sleepNever = false;
}  // namespace

int Screen::width() { return Engine::Current().screenWidth; }
int Screen::height() { return Engine::Current().screenHeight; }
ScreenOrientation Screen::orientation() { return orientationSetting; }
void Screen::SetOrientation(ScreenOrientation value) { orientationSetting = value; }
void Screen::SetSleepTimeoutNever(bool never) { sleepNever = never; }
