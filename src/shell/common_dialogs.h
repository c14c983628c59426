// The dialogs that both the town and the expedition have.
#pragma once

class Scene;

void AddCommonDialogs(Scene& scene);
