/*
 * Offers application-wide requests and facts as static calls: quitting, the failure to report,
 * platform, version and opening addresses. Most of the state sits in the current engine, so most
 * calls need one running.
 */
#include "platform/core/Application.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"

void Application::Quit() {
  auto& engine = Engine::Current();
  // A repeated request ends here, so it is not logged again.
  if (engine.QuitRequested()) return;
  Debug::Log("application quit requested");
  engine.RequestQuit();
}

void Application::NoteFailure(const std::string& text) {
  auto& engine = Engine::Current();
  // Later failures do not replace the first, though an empty text would leave the place open.
  if (engine.failure.empty()) engine.failure = text;
}

bool Application::QuitRequested() { return Engine::Current().QuitRequested(); }
bool Application::isEditor() { return Engine::Current().editorMode; }
RuntimePlatform Application::platform() {
  return Engine::Current().runningOnAndroid ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
}
bool Application::RunsOnAndroid() { return platform() == RuntimePlatform::Android && !isEditor(); }
std::string Application::version() {
  // The built-in version serves when no engine runs or the engine's appVersion is empty.
  if (Engine::HasCurrent() && !Engine::Current().appVersion.empty()) return Engine::Current().appVersion;
  return OKEY_VERSION;
}
void Application::OpenURL(const std::string& url) { Services::Current().GetUrlOpener().OpenURL(url); }
