// The trap, chest, spring, altar, lamp oil, camp or exit on a cell.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tables/interaction_helper.h"

namespace Json {
class Archive;
}

namespace InteractionId {

inline constexpr char kExit[] = "出口";
inline constexpr char kSpring[] = "泉水";
inline constexpr char kAbandonedCamp[] = "废弃的营地";
inline constexpr char kLampOil[] = "遗弃的灯油";
inline constexpr char kCursedAltar[] = "诅咒祭坛";
inline constexpr char kAltarOfLight[] = "光明祭坛";
inline constexpr char kTrap[] = "陷阱";
inline constexpr char kSharpTrap[] = "锋利陷阱";
inline constexpr char kExplosiveTrap[] = "爆炸陷阱";
inline constexpr char kPoisonTrap[] = "剧毒陷阱";
inline constexpr char kPlainChest[] = "普通的箱子";
inline constexpr char kSturdyChest[] = "结实的箱子";
inline constexpr char kOrnateChest[] = "华丽的箱子";

// Every id of a kind contains its mark.
inline constexpr const char* kTrapMark = kTrap;
inline constexpr char kChestMark[] = "箱";
inline constexpr char kCampMark[] = "营地";

}  // namespace InteractionId

struct Interaction {
  enum class InteractionState { beforeinter, afterinter };

  explicit Interaction(std::string tableId = "");

  RecordPtr<InteractionHelper::InteractionData> GetInteractionData() const;

  bool IsOfKind(std::string_view mark) const { return interactionId.find(mark) != std::string::npos; }

  // Whether a long press describes the object in its present state.
  bool CanShowDialog() const;

  void Members(Json::Archive& member);

  std::string id;
  std::string interactionId;                                          // Empty stands for no interaction.
  InteractionState interactionState = InteractionState::beforeinter;  // An exit is open in `afterinter`.
};
