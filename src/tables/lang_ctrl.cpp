/*
 * Finds a label once, then writes the text of the key into it on every update, so a language
 * switched in the options shows at the next one.
 */
#include "tables/lang_ctrl.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "tables/lang_helper.h"

Label* LangCtrl::FindLabel() const {
  const Object& own = GetObject();
  if (Label* label = own.Get<Label>()) return label;
  const Object* child = own.Get<Button>() ? own.FindChild("Text") : nullptr;
  return child ? child->Get<Label>() : nullptr;
}

void LangCtrl::Update() {
  // An empty handle is searched for again on each update, and each failure warns.
  if (!label_) label_ = FindLabel();
  if (label_) {
    label_->SetText(LangHelper::GetString(id));
  } else {
    Log::Warning("not find text component:{}", GetObject().name);
  }
}
