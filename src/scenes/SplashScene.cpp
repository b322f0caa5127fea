#include "platform/core/Scene.h"
#include "scenes/StartupScenes.h"

void BuildSplashScene(Scene& scene) { (void)scene; }
