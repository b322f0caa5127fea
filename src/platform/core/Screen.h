/*
 * Static access to the screen's size, orientation and sleep setting; the size can only be read
 * here.
 */
#pragma once

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };

// The logical screen: always landscape 16:9 here.
class Screen {
 public:
  static int width();
  static int height();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation value);
  static void SetSleepTimeoutNever(bool never);
};
