// The base of every modal window: a mask behind it, a click sound, and a step of the input lock while it is shown.
#pragma once

#include <vector>

#include "engine/object.h"

class Dialog : public Widget {
 public:
  static void Init();
  static bool IsAllHide();
  // Hides each in the order they came into the scene, as their own close buttons would.
  static void HideAllDialogs();

  // Topmost last.
  static std::vector<Dialog*> Shown();

  bool isShow = false;

  // Refreshes the contents; Show calls it.
  virtual void SetUI();

  void Start() override;
  void Update() override;

  // False when it was shown already.
  virtual bool Show(bool fly);
  virtual void Hide();
  virtual void SilentHide();

 private:
  static inline std::vector<Handle<Dialog>> listDialogs;

  void ShowMask();
  void HideMask();
  void Close();

  Handle<Object> mask_;
  bool fly_ = false;
};

// A dialog that is placed once in a scene and reached through `main`, which is empty until the scene's first frame.
template <class Self, class Base = Dialog>
class DialogOf : public Base {
 public:
  static inline Handle<Self> main;

  void Start() override {
    Base::Start();
    main = static_cast<Self*>(this);
  }
};
