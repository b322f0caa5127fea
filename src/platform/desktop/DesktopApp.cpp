#include "platform/desktop/DesktopApp.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/desktop/MixerAudioOutput.h"
#include "platform/desktop/SdlUrlOpener.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/ui/InputField.h"
#include "platform/world/Camera.h"

namespace {
constexpr int kMinWindowWidth = 640;
constexpr int kMinWindowHeight = 360;
constexpr float kPacedFrame = 1.0f / 60.0f;
constexpr Uint32 kMinimisedWaitMs = 100;

std::string SettingOr(const Settings& settings, const char* key, const char* fallback) {
  std::string value = settings.Get(key);
  return value.empty() ? fallback : value;
}

InputField* FocusedIn(Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& o : scene->Objects()) {
    if (!o->uiRect) continue;
    if (auto field = o->GetComponent<InputField>(); field && field->focused && o->activeInHierarchy())
      return field.Get();
  }
  return nullptr;
}
}  // namespace

DesktopApp::DesktopApp(DesktopOptions options_) : options(std::move(options_)) {
  std::uint32_t seed = options.seed;
  if (seed == 0) seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
  Random::InitState(seed);

  EngineOptions engineOptions;
  engineOptions.screenWidth = options.screenWidth;
  engineOptions.screenHeight = options.screenHeight;
  engineOptions.maxDelta = kMaxFrameDelta;
  eng = std::make_unique<Engine>(options.builder, engineOptions);
  eng->editorMode = options.editorMode;
  auto services = std::make_unique<Services>(options.dataDir.empty() ? Services::DefaultDataDir() : options.dataDir);
  services->SetUrlOpener(std::make_unique<SdlUrlOpener>());
  std::string fontPath = SettingOr(services->GetSettings(), kFontPathKey, kDefaultFontPath);
  std::string boldPath = SettingOr(services->GetSettings(), kBoldFontPathKey, kDefaultBoldFontPath);
  bool turkish = services->GetDeviceFacts().SystemLanguage() == "Turkish";
  eng->SetServices(std::move(services));

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Software drawing goes straight to the window's pixels; left to itself, SDL may show them
  // through an OpenGL texture, which on a machine without a GPU costs more than the drawing.
  if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE;
  windowFlags |= options.hiddenWindow ? Uint32{SDL_WINDOW_HIDDEN} : Uint32{SDL_WINDOW_SHOWN};
  window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.windowWidth, options.windowHeight, windowFlags));
  if (!window) throw InvalidOperationException("SDL_CreateWindow: " + SdlSession::LastError());
  SDL_SetWindowMinimumSize(window.get(), kMinWindowWidth, kMinWindowHeight);

  if (!options.softwareRenderer) {
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer.reset(SDL_CreateRenderer(window.get(), -1, flags));
    presentsWithVsync = renderer && options.vsync;
  }
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) throw InvalidOperationException("SDL_CreateRenderer: " + SdlSession::LastError());
  // The 16:9 picture keeps its shape in any window; SDL letterboxes and maps the mouse back.
  SDL_RenderSetLogicalSize(renderer.get(), options.screenWidth, options.screenHeight);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);

  text = std::make_unique<TextCache>(renderer.get(), fontPath, boldPath);
  looks = std::make_unique<LookTextures>(renderer.get(), *text, turkish);
  drawing = std::make_unique<DesktopRenderer>(renderer.get(), *text, *looks);
  mouse = std::make_unique<MouseTouch>(options.screenWidth, options.screenHeight, options.screenWidth,
                                       options.screenHeight);
  auto mixer = std::make_unique<MixerAudioOutput>();
  audio = mixer.get();
  eng->SetAudio(std::move(mixer));
  eng->SetRenderHook([this] { Render(); });
  // Typing is on only while a field has the focus, so keys never reach a hidden one.
  SDL_StopTextInput();
}

DesktopApp::~DesktopApp() {
  // The engine goes first: its quit callbacks and sounds still need SDL.
  eng.reset();
}

void DesktopApp::LoadScene(int buildIndex) {
  eng->LoadSceneNow(buildIndex);
  eng->RunPendingAwakes();
}

void DesktopApp::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void DesktopApp::HandleEvent(const SDL_Event& event) {
  if (mouse->Handle(event, eng->Touches())) return;
  switch (event.type) {
    case SDL_QUIT:
      eng->RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          mouse->Release(eng->Touches());
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!minimised) SetPaused(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised = true;
          mouse->Release(eng->Touches());
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised = false;
          if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_INPUT_FOCUS) SetPaused(false);
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      if (InputField* field = FocusedField()) {
        std::string typed = event.text.text;
        Guard("typing", [field, &typed] { field->Type(typed); });
      }
      break;
    case SDL_KEYDOWN:
      if (InputField* field = FocusedField()) {
        SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_BACKSPACE) Guard("typing", [field] { field->Backspace(); });
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Guard("end edit", [field] { field->EndEdit(); });
      }
      break;
    default:
      break;
  }
}

void DesktopApp::SetPaused(bool value) {
  if (paused == value) return;
  paused = value;
  eng->Pause(value);
}

InputField* DesktopApp::FocusedField() {
  if (InputField* field = FocusedIn(eng->ActiveScene())) return field;
  return FocusedIn(&eng->PersistentScene());
}

void DesktopApp::Frame(float delta) {
  PumpEvents();
  eng->Frame(delta);
  bool wantsText = FocusedField() != nullptr;
  if (wantsText != textInput) {
    textInput = wantsText;
    if (textInput)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

void DesktopApp::Render() {
  if (minimised) return;
  drawing->Draw(*eng);
  SDL_RenderPresent(renderer.get());
}

int DesktopApp::Run() {
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!eng->QuitRequested()) {
    if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    Uint64 now = SDL_GetPerformanceCounter();
    float delta = std::min(static_cast<float>(static_cast<double>(now - last) / frequency), kMaxFrameDelta);
    last = now;
    Frame(delta);
    if (!presentsWithVsync) {
      float spent = static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency);
      if (spent < kPacedFrame) SDL_Delay(static_cast<Uint32>((kPacedFrame - spent) * 1000.0f));
    }
  }
  eng->Shutdown();
  return 0;
}

SurfacePtr DesktopApp::Capture() {
  drawing->Draw(*eng);
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer.get(), &outW, &outH) != 0)
    throw InvalidOperationException("SDL_GetRendererOutputSize: " + SdlSession::LastError());
  // SDL reads the letterboxed picture only; a buffer of the whole output always holds it.
  SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!whole) throw InvalidOperationException("SDL_CreateRGBSurfaceWithFormat: " + SdlSession::LastError());
  SDL_FillRect(whole.get(), nullptr, 0);
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, whole->pixels, whole->pitch) != 0)
    throw InvalidOperationException("SDL_RenderReadPixels: " + SdlSession::LastError());
  double scale =
      std::min(static_cast<double>(outW) / options.screenWidth, static_cast<double>(outH) / options.screenHeight);
  int w = std::min(outW, static_cast<int>(std::lround(options.screenWidth * scale)));
  int h = std::min(outH, static_cast<int>(std::lround(options.screenHeight * scale)));
  if (w == outW && h == outH) return whole;
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) throw InvalidOperationException("SDL_CreateRGBSurfaceWithFormat: " + SdlSession::LastError());
  SDL_Rect area{0, 0, w, h};
  SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(whole.get(), &area, shot.get(), nullptr);
  return shot;
}

void DesktopApp::SaveScreenshot(const std::filesystem::path& file) {
  SurfacePtr shot = Capture();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0)
    throw InvalidOperationException("IMG_SavePNG " + file.string() + ": " + SdlSession::LastError());
}

SDL_FPoint DesktopApp::ScreenToWindow(Vector2 screen) {
  // SDL rounds its mapping to whole pixels; the letterbox offset is all we take from it.
  int ox = 0, oy = 0;
  SDL_RenderLogicalToWindow(renderer.get(), 0.0f, 0.0f, &ox, &oy);
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer.get(), &sx, &sy);
  return {static_cast<float>(ox) + screen.x * sx,
          static_cast<float>(oy) + (static_cast<float>(eng->screenHeight) - screen.y) * sy};
}

SDL_FPoint DesktopApp::WorldToWindow(Vector3 world) {
  auto camera = eng->ActiveScene() ? eng->ActiveScene()->mainCamera : nullptr;
  if (!camera) throw InvalidOperationException("no camera in the active scene");
  Vector3 s = camera->WorldToScreenPoint(world);
  return ScreenToWindow({s.x, s.y});
}
