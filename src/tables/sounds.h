// The effect sounds, by what they are for.
#pragma once

#include <array>

namespace Sound {

// A bare name, like the rest: SoundHelper::PlayAudio puts "audio/sound/" in front, so this one
// loads "audio/sound/shubiaodianji". GetAudio adds nothing and would need that full path.
inline constexpr char kClick[] = "shubiaodianji";
// Only the final 1 tells this clip from kClick, as it tells kRefuse from kError below.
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
// The text ends in 1 although the constant's name has no number; its neighbour "mofa2" is kMagic2.
inline constexpr char kMagic[] = "mofa1";
inline constexpr char kMagicMelody[] = "mofaxuanlv";
inline constexpr char kMagicBoost[] = "qianghuamofa";
inline constexpr char kLongBell[] = "lingshengchang";
inline constexpr char kBow[] = "gongjian";
inline constexpr char kWhoosh[] = "sousou";
// Also the beginning of kExplosion's text. Clips are looked up by the whole path, so the two stay
// apart.
inline constexpr char kBlast[] = "baozha";
inline constexpr char kIce[] = "bing";
inline constexpr char kHoly[] = "shensheng";
inline constexpr char kBleed[] = "chuxue";
inline constexpr char kFire[] = "huo";
inline constexpr char kPoison[] = "du";
inline constexpr char kMetalTap[] = "jinshuqiaoji";
inline constexpr char kShieldBash[] = "dunpaigedang";
inline constexpr char kShieldRaise[] = "dunpainachu";
inline constexpr char kLight[] = "guang";
inline constexpr char kLightMagic[] = "guangmofa";
inline constexpr char kMagic2[] = "mofa2";
inline constexpr char kMagicShield[] = "mofadun";
inline constexpr char kShockwave[] = "chongjibo";
inline constexpr char kDrink[] = "chixueping";
inline constexpr char kEat[] = "chi";
inline constexpr char kWarDrum[] = "jungu";
inline constexpr char kHarp[] = "shuqin";
inline constexpr char kShortHarp[] = "shuqinduanxiao";
inline constexpr char kWind[] = "feng";
inline constexpr char kGameWin[] = "gamewin";
inline constexpr char kGameOver[] = "gameover";
// The compiler does not check these texts against the sound files: a mistyped one builds, and
// shows up as a logged error when the sound is first asked for.
inline constexpr char kGameOver1[] = "gameover1";

// Repeats the constants above by hand, in the same order, so a new sound must be added here as
// well to be part of the list. The length follows from the entries. The element type is spelled
// out because the constants are arrays of different lengths, which have to become plain pointers
// to fit in one array.
inline constexpr auto kAll =
    std::to_array<const char*>({kClick,       kSlotClick,      kError,       kRefuse,     kDing,
                                kDing2,       kSell,           kPickUp,      kHammer,     kBuildingUpgrade,
                                kUpgradeDone, kProductionDone, kQuestDone,   kSweepDone,  kEnhance,
                                kStep,        kTrap,           kAmbush,      kClash,      kMiss,
                                kExplosion,   kMagic,          kMagicMelody, kMagicBoost, kLongBell,
                                kBow,         kWhoosh,         kBlast,       kIce,        kHoly,
                                kBleed,       kFire,           kPoison,      kMetalTap,   kShieldBash,
                                kShieldRaise, kLight,          kLightMagic,  kMagic2,     kMagicShield,
                                kShockwave,   kDrink,          kEat,         kWarDrum,    kHarp,
                                kShortHarp,   kWind,           kGameWin,     kGameOver,   kGameOver1});

}  // namespace Sound
