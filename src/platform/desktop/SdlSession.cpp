#include "platform/desktop/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Exceptions.h"

namespace {
constexpr const char* kNoDisplay =
    "no display to show the game on (DISPLAY and WAYLAND_DISPLAY are unset; SDL_VIDEODRIVER=offscreen runs it unseen)";

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}
}  // namespace

SdlSession::SdlSession() {
  // Without a display SDL may settle on a driver that shows nothing: the game would run unseen,
  // holding its lock. Only a driver the user names is taken as meant.
  const bool userChoseDriver = Set("SDL_VIDEODRIVER");
  if (!userChoseDriver && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) throw InvalidOperationException(kNoDisplay);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw InvalidOperationException("SDL_Init: " + LastError());
  if (!userChoseDriver && ShowsNothing()) {
    SDL_Quit();
    throw InvalidOperationException(kNoDisplay);
  }
  if (TTF_Init() != 0) {
    std::string error = LastError();
    SDL_Quit();
    throw InvalidOperationException("TTF_Init: " + error);
  }
  // PNG is only written (screenshots); a failed loader init costs nothing else.
  IMG_Init(IMG_INIT_PNG);
}

SdlSession::~SdlSession() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

bool SdlSession::ShowsNothing() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string SdlSession::LastError() {
  const char* error = SDL_GetError();
  return error && *error ? error : "unknown SDL error";
}
