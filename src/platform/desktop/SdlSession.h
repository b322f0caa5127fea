#pragma once
#include <string>

// SDL, SDL_ttf and SDL_image for the lifetime of the desktop app. Sound is opened apart
// (MixerAudioOutput), since a machine without a sound device still plays.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // SDL's last error, for exception texts.
  static std::string LastError();
};
