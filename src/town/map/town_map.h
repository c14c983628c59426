// The town and its outskirts: the ground, and where each building stands on it.
#pragma once

class Scene;

void BuildTownMap(Scene& scene);
