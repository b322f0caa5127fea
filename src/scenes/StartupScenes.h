#pragma once

class Scene;

// Scene 0: the start-up checks. Scene 1: the splash, which loads the table.
void BuildStartupScene(Scene& scene);
void BuildSplashScene(Scene& scene);
