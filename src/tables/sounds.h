// The effect sounds, by what they are for.
#pragma once

#include <array>

namespace Sound {

inline constexpr char kClick[] = "shubiaodianji";
inline constexpr char kSlotClick[] = "shubiaodianji1";
inline constexpr char kError[] = "cuowu";
inline constexpr char kRefuse[] = "cuowu1";
inline constexpr char kDing[] = "ding";
inline constexpr char kDing2[] = "ding2";
inline constexpr char kSell[] = "chushou";
inline constexpr char kPickUp[] = "shiquwupin";
inline constexpr char kHammer[] = "tiejiangqiaoda";
inline constexpr char kBuildingUpgrade[] = "jianzhushengji";
inline constexpr char kUpgradeDone[] = "shengjiwancheng";
inline constexpr char kProductionDone[] = "shengchanwancheng";
inline constexpr char kQuestDone[] = "renwuwancheng";
inline constexpr char kSweepDone[] = "tansuowancheng";
inline constexpr char kEnhance[] = "qianghuazhuangbei";
inline constexpr char kStep[] = "zoulu";
inline constexpr char kTrap[] = "xianjing";
inline constexpr char kAmbush[] = "touxi";
inline constexpr char kClash[] = "daojianpengzhuang";
inline constexpr char kMiss[] = "miss";
inline constexpr char kExplosion[] = "baozhashitou";
inline constexpr char kMagic[] = "mofa1";
inline constexpr char kMagicMelody[] = "mofaxuanlv";
inline constexpr char kMagicBoost[] = "qianghuamofa";
inline constexpr char kLongBell[] = "lingshengchang";
inline constexpr char kGameWin[] = "gamewin";
inline constexpr char kGameOver[] = "gameover";
inline constexpr char kGameOver1[] = "gameover1";

inline constexpr auto kAll = std::to_array<const char*>(
    {kClick,    kSlotClick,       kError,       kRefuse,         kDing,      kDing2,     kSell,        kPickUp,
     kHammer,   kBuildingUpgrade, kUpgradeDone, kProductionDone, kQuestDone, kSweepDone, kEnhance,     kStep,
     kTrap,     kAmbush,          kClash,       kMiss,           kExplosion, kMagic,     kMagicMelody, kMagicBoost,
     kLongBell, kGameWin,         kGameOver,    kGameOver1});

}  // namespace Sound
