#include "platform/desktop/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/Exceptions.h"

SdlSession::SdlSession() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw InvalidOperationException("SDL_Init: " + LastError());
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

std::string SdlSession::LastError() {
  const char* error = SDL_GetError();
  return error && *error ? error : "unknown SDL error";
}
