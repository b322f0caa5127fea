/*
 * Reads and writes the current engine's screen fields directly; nothing is cached, so a change
 * shows at the next read.
 */
#include "platform/core/Screen.h"

#include "platform/core/Engine.h"

int Screen::width() { return Engine::Current().screenWidth; }
int Screen::height() { return Engine::Current().screenHeight; }
ScreenOrientation Screen::orientation() { return Engine::Current().orientation; }
void Screen::SetOrientation(ScreenOrientation value) { Engine::Current().orientation = value; }
void Screen::SetSleepTimeoutNever(bool never) { Engine::Current().sleepTimeoutNever = never; }
