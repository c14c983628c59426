// What the town's and the expedition's controllers have in common, and what the dialogs need of them.
#pragma once

#include "engine/component.h"

class SceneController : public Component {
 public:
  static inline Handle<SceneController> live;

  // Becomes the live controller, and forgets the last scene's dialogs and lock steps.
  SceneController();

  // Gives back one step of the input lock in the next frame, so that the tap that closed a dialog does not also
  // land on the world behind it.
  virtual void DelayReleaseCtrl();

  // The program is closing: keep what only the running scene holds.
  virtual void OnQuit() {}

  // A rewarded video was found ready; else the seconds until the next time of asking.
  bool advReady = false;
  float timer = -1;

  // After a video was watched: asks again in the next frame.
  void ForgetVideo();

 protected:
  // Every frame.
  void PollVideo(int retrySeconds);

 private:
  Sequence DelayRelease();
};
