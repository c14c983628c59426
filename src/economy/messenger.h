// How the town's rules tell the player things. With no messenger installed they tell nobody.
#pragma once

#include <memory>
#include <string>

#include "tables/dict.h"

class Messenger {
 public:
  virtual ~Messenger() = default;

  // Does nothing when the scene has no alert dialog.
  virtual void Alert(const std::string& text) = 0;

  // The scene has an alert dialog and it is not showing, so an alert now would be seen and would replace nothing.
  virtual bool CanAlert() const = 0;

  virtual void ShowGain(const std::string& title, const DictInt& items) = 0;
  virtual void HideAllDialogs() = 0;
  virtual bool IsTownActive() const = 0;

  static void Install(std::shared_ptr<Messenger> messenger);
  static Messenger& Current();
};

// News about the save file, which may arise when no scene can show it. The game clock delivers it.
namespace SaveNotices {

void ReportFailedSave();

// Told once the town is up, in the text of `textKey` with its $file$ the name the file was given.
void ReportSetAside(const std::string& fileName, const std::string& textKey);

// Shows one waiting notice, if an alert can be shown.
void Deliver();

}  // namespace SaveNotices
