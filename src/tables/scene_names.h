// The names that the scenes are loaded by.
#pragma once

namespace SceneName {

inline constexpr char kOpening[] = "OpenScene";
inline constexpr char kTown[] = "MainScene";
inline constexpr char kExpedition[] = "BattleScene";
inline constexpr char kTest[] = "ZvTest";

}  // namespace SceneName
