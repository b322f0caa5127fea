#include "platform/desktop/DesktopApp.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <thread>

#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"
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

// The GL draws on the CPU: Mesa's llvmpipe and softpipe, on a machine without a GPU.
bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  if (!name) return false;
  const std::string text = reinterpret_cast<const char*>(name);
  return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
         text.find("Software Rasterizer") != std::string::npos;
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return EditKey::Backspace;
    case SDLK_DELETE:
      return EditKey::Delete;
    case SDLK_LEFT:
      return EditKey::Left;
    case SDLK_RIGHT:
      return EditKey::Right;
    case SDLK_HOME:
      return EditKey::Home;
    case SDLK_END:
      return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::Return;
    default:
      return std::nullopt;
  }
}

// Without one (no /dev/dri, no NVIDIA device) the only GL is Mesa's, drawing on the CPU.
bool HasGraphicsDevice() {
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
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
  bool turkish = services->GetDeviceFacts().SystemLanguageIsTurkish();
  eng->SetServices(std::move(services));

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE;
  windowFlags |= options.hiddenWindow ? Uint32{SDL_WINDOW_HIDDEN} : Uint32{SDL_WINDOW_SHOWN};
  window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.windowWidth, options.windowHeight, windowFlags));
  if (!window) throw InvalidOperationException("SDL_CreateWindow: " + SdlSession::LastError());
  SDL_SetWindowMinimumSize(window.get(), kMinWindowWidth, kMinWindowHeight);

  // Where nothing is shown, or the GL draws on the CPU, SDL's own software drawing makes the
  // same picture for a tenth of the CPU and a hundred megabytes less; without a graphics device
  // the GL is not even loaded. A renderer the user names in SDL_RENDER_DRIVER is kept.
  const bool userChoseDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!options.softwareRenderer &&
      (userChoseDriver || (!SdlSession::ShowsNothing() && HasGraphicsDevice()))) {
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer.reset(SDL_CreateRenderer(window.get(), -1, flags));
    // Mesa keeps its LLVM mapped once loaded, whatever SDL unloads: this path still costs it.
    if (renderer && !userChoseDriver && RasterisesOnTheCpu(renderer.get())) renderer.reset();
  }
  if (!renderer) {
    // Software drawing goes straight to the window's pixels; left to itself, SDL may show them
    // through an OpenGL texture, which on a machine without a GPU costs more than the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) throw InvalidOperationException("SDL_CreateRenderer: " + SdlSession::LastError());
  // The 16:9 picture keeps its shape in any window; SDL letterboxes and maps the mouse back.
  SDL_RenderSetLogicalSize(renderer.get(), options.screenWidth, options.screenHeight);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);

  text = std::make_unique<TextCache>(renderer.get(), fontPath, boldPath);
  looks = std::make_unique<LookTextures>(renderer.get(), *text, turkish);
  drawing = std::make_unique<DesktopRenderer>(renderer.get(), *text, *looks);
  SDL_RendererInfo info;
  drawing->KeepsPicture(SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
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
      // Shown, exposed, resized, restored: whatever the window went through, draw it again.
      drawing->Invalidate();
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
      eng->TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (auto key = EditKeyOf(event.key.keysym.sym)) eng->PressKey(*key);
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
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPacedFrame));
  auto last = Clock::now();
  auto due = last;
  while (!eng->QuitRequested()) {
    if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    const auto now = Clock::now();
    Frame(std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameDelta));
    last = now;
    // Frames keep to one timeline: after a late frame the next starts at once and the one after
    // on time again; the slots a long stall missed are dropped, not hurried through. A vsync that
    // SDL reports is not one it delivers (offscreen, virtual displays): the loop always waits.
    due += kFrame;
    if (const auto behind = Clock::now() - due; behind > kFrame) due += behind / kFrame * kFrame;
    std::this_thread::sleep_until(due);
  }
  const std::string failure = eng->failure;
  if (!failure.empty()) PrintFailure(failure);
  eng->Shutdown();
  return failure.empty() ? 0 : 1;
}

void DesktopApp::PrintFailure(const std::string& text) {
  std::cerr << "okey: " << text.substr(0, text.find('\n')) << std::endl;
}

SurfacePtr DesktopApp::Capture() {
  drawing->Invalidate();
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
