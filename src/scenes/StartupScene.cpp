#include "platform/core/Scene.h"
#include "scenes/StartupScenes.h"

void BuildStartupScene(Scene& scene) { (void)scene; }
