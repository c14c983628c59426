// A bare scene for trying things out, with a way back to the town.
#pragma once

class Scene;

void BuildTestScene(Scene& scene);
