// Runs an engine in a window, at the engine's target frame rate, until the window is closed.
#pragma once

class Engine;
class GameWindow;

void RunMainLoop(Engine& engine, GameWindow& window);
