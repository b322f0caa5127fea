#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRenderer.h"
#include "platform/desktop/LookTextures.h"
#include "platform/desktop/MouseTouch.h"
#include "platform/desktop/SdlDeleter.h"
#include "platform/desktop/SdlSession.h"
#include "platform/desktop/TextCache.h"

class InputField;
class MixerAudioOutput;

// The game in a desktop window: SDL2 for the window, drawing, text, sound and the mouse.
// Closing the window quits; losing focus or minimising pauses.
class DesktopApp {
 public:
  // Settings keys of the fonts (DejaVu Sans covers Turkish), with their defaults.
  static constexpr const char* kFontPathKey = "fontPath";
  static constexpr const char* kBoldFontPathKey = "boldFontPath";
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // A frame never counts more than this, however long the machine stalled.
  static constexpr float kMaxFrameDelta = 0.1f;

  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  Engine& engine() { return *eng; }
  SDL_Renderer* Renderer() { return renderer.get(); }
  SDL_Window* Window() { return window.get(); }
  DesktopRenderer& Drawing() { return *drawing; }
  LookTextures& Looks() { return *looks; }
  TextCache& Texts() { return *text; }
  MixerAudioOutput& Audio() { return *audio; }

  // Builds the scene and runs its creation callbacks.
  void LoadScene(int buildIndex);
  // Turns waiting SDL events into quit, pause, touches and typing.
  void PumpEvents();
  // One frame of the given length: events, the engine's frame, drawing, presenting.
  void Frame(float delta);
  // Frames on the real clock, at most 60 a second, until the game or the window asks to quit;
  // then the quit. Non-zero when a failure ended the game, which is told on standard error first.
  int Run();
  // One line on standard error: the failure's first line, its type and message.
  static void PrintFailure(const std::string& text);

  // The picture the next frame would present, at the window's pixel size.
  SurfacePtr Capture();
  // Throws when the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& file);

  // Where a world point lands in the window's pixels (origin top-left).
  SDL_FPoint WorldToWindow(Vector3 world);
  // Where a screen point of the engine lies in the window's pixels.
  SDL_FPoint ScreenToWindow(Vector2 screen);
  bool Paused() const { return paused; }

 private:
  void HandleEvent(const SDL_Event& event);
  void SetPaused(bool value);
  InputField* FocusedField();
  void Render();

  DesktopOptions options;
  SdlSession session;
  WindowPtr window;
  RendererPtr renderer;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<LookTextures> looks;
  std::unique_ptr<DesktopRenderer> drawing;
  std::unique_ptr<MouseTouch> mouse;
  MixerAudioOutput* audio = nullptr;  // the engine owns it
  std::unique_ptr<Engine> eng;
  bool paused = false;
  bool minimised = false;
  bool textInput = false;
};
