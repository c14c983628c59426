// A list of options, of which the player picks one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "shell/dialog.h"

class Label;
class ScrollView;

class DialogSelectItem : public TappableWidget {
 public:
  class IDialogSelectItemHandler {
   public:
    virtual ~IDialogSelectItemHandler() = default;
    virtual void OnSelect(int id) = 0;
  };

  std::string text;
  int id = 0;  // The option's index in the caller's list.
  Handle<IDialogSelectItemHandler> cb;

  void Click();

  void Build() override;
  void Update() override;
  void OnPointerClick() override { Click(); }

 private:
  Handle<Label> goText;
};

class DialogSelect : public DialogOf<DialogSelect>, public DialogSelectItem::IDialogSelectItemHandler {
 public:
  class IDialogSelectHandler {
   public:
    virtual ~IDialogSelectHandler() = default;
    virtual void OnSelect(int index, const std::string& id) = 0;
  };

  // An empty option gets no row but keeps its index. The answer comes before the dialog closes.
  void Show(const std::vector<std::string>& options, const std::string& title, const std::string& id,
            Handle<IDialogSelectHandler> cb);
  void Show(const std::vector<std::string>& options, const std::string& title, std::function<void(int)> cba);

  void OnSelect(int index) override;

  void Build() override;

 private:
  Handle<Label> goTextTitle;
  Handle<ScrollView> goScroll;
  Handle<Object> goContainer;
  std::function<void(int)> onSelect_;
};
