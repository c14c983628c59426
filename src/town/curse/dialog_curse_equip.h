// The curse altar: unlocking the curse items, enhancing them with a word of the player's choice, and resetting them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/records.h"
#include "shell/dialog.h"
#include "tables/dict.h"

class DialogSelectEquipmentDetailItem;
class Label;

class DialogCurseEquip : public DialogOf<DialogCurseEquip> {
 public:
  std::string selectedEquipId;  // Empty: none.

  // The altar's tap: the panel once the last main stage is cleared, a word of what is missing before.
  static void Enter();

  // Opens with every row made anew and nothing selected.
  void Show();
  void Select(const std::string& eid);
  void SetUI() override;

  void Unlock();
  void Upgrade();
  void DownGrade();

  void Build() override;

 private:
  std::shared_ptr<CurseEquip> Owned() const;
  void AnswerUnlock(const std::string& eid, bool yes);
  void AnswerUpgrade(const std::string& eid, bool yes);
  void Enhance(const std::string& eid, const std::string& word);
  void AnswerDownGrade(const std::string& eid, DictInt cost, bool yes);
  void Reset(const std::string& eid, const DictInt& cost);

  Handle<Object> svDetail;
  Handle<Object> contentList;
  Handle<DialogSelectEquipmentDetailItem> equipDetailItem;
  Handle<Label> goTextLevel;
  Handle<Label> goTextHint;
  Handle<Object> goButtonUnlock;
  Handle<Object> goButtonUpgrade;
  Handle<Object> goButtonDowngrade;
};
