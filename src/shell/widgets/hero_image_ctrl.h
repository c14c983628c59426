// The portrait in one slot of the party.
#pragma once

#include <memory>

#include "engine/ui/button.h"

class Hero;
class Image;
class RarityFrame;

class HeroImageCtrl : public TappableWidget {
 public:
  class IHeroImageCtrlHandler {
   public:
    virtual ~IHeroImageCtrlHandler() = default;

    // `index` is the portrait's place among its siblings.
    virtual void OnClick(int index) = 0;
  };

  Handle<IHeroImageCtrlHandler> cb;
  bool bHighlight = false;
  std::shared_ptr<Hero> hero;

  void Build() override;
  void Update() override;
  void OnPointerClick() override;

 private:
  Handle<RarityFrame> goImageBg;
  Handle<Object> goImageHighlight;
  Handle<Image> goImage;
};
