// Shortens any wait in the town: by a video, or by tickets for half or all of it.
#pragma once

#include <string>

#include "shell/dialog.h"

class ButtonFace;
class Label;

namespace SpeedUpType {

inline constexpr char kBuilding[] = "building";
inline constexpr char kWorkLine[] = "workline";
inline constexpr char kSweep[] = "saodang";  // No video is offered.

}  // namespace SpeedUpType

class DialogSpeedUp : public DialogOf<DialogSpeedUp> {
 public:
  class IDialogSpeedUpHandler {
   public:
    virtual ~IDialogSpeedUpHandler() = default;

    // The seconds to take off, in place of any earlier ones. The price is paid by then, and the game is saved after.
    virtual void OnSpeedUp(int sec) = 0;
  };

  // `time` is the seconds left; the dialog counts them down by itself.
  void Show(int time, const std::string& suType, Handle<IDialogSpeedUpHandler> cb);

  void Click1();
  void Click2() { PayTickets(Share::half); }
  void Click3() { PayTickets(Share::full); }

  void Build() override;
  void Update() override;

 private:
  enum class Share { half, full };

  bool CanWatchVideo() const;
  bool CanPay(Share share) const;
  int Cost(Share share) const;
  int Amount(Share share) const;
  std::string Describe(Share share) const;
  void PayTickets(Share share);
  void RewardVideo(Handle<IDialogSpeedUpHandler> cb);

  Handle<Label> goTextTime;
  Handle<ButtonFace> goButton1;
  Handle<ButtonFace> goButton2;
  Handle<ButtonFace> goButton3;
  Handle<Label> goText1;
  Handle<Label> goText2;
  Handle<Label> goText3;
  Handle<IDialogSpeedUpHandler> cb_;
  float time_ = 0;
  std::string suType_;
};
