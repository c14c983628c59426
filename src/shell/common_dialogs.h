// What the shell adds to both the town and the expedition.
#pragma once

class Scene;

// Every dialog of this folder, the ColorHelper and the HeroBg; the town's rules then speak through these dialogs.
void AddCommonDialogs(Scene& scene);
