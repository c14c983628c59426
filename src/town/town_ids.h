// The ids of the town's tabs, of its buildings as tap targets, and of the flags it keeps in the save.
#pragma once

namespace Tab {

inline constexpr char kTown[] = "town";
inline constexpr char kOutskirts[] = "out";
inline constexpr char kQuests[] = "quest";
inline constexpr char kStorage[] = "storage";
inline constexpr char kMarket[] = "market";
inline constexpr char kStages[] = "stage";

}  // namespace Tab

// The other buildings are tapped by the ids of their records; Building::kMine stands for all six producers.
namespace TapId {

inline constexpr char kShop[] = "store";
inline constexpr char kClassStore[] = "zhiye";
inline constexpr char kCurseAltar[] = "zuzhou";
inline constexpr char kBlackMarket[] = "blackmarket";

}  // namespace TapId

namespace TownFlag {

inline constexpr char kHiddenReward[] = "caidan0";

}  // namespace TownFlag
