#pragma once

class Scene;

// Builds scene 0 (start-up checks), 1 (splash) or 2 (the table) into an empty scene.
void BuildGameScene(int buildIndex, Scene& scene);
