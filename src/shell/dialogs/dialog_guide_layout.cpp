#include "platform/resources.h"
#include "shell/dialogs/dialog_guide.h"
#include "shell/theme/theme.h"
#include "tables/sprite_helper.h"

namespace {

// A picture that is as tall as its shape asks at the width it is given.
class GuidePage : public Image {
 public:
  using Image::Image;

  float MeasureHeight(float width) override {
    return sprite ? sprite->size.y * std::min(1.0f, width / sprite->size.x) : 0;
  }
};

}  // namespace

void DialogGuide::Build() {
  Window(*this, Title("ui_guide"),
         Column({
             Scroll(Column().LINK(goContainer)).LINK(goScroll),
             MainButton("ui_got_it").OnClick("Hide", [this] { Hide(); }),
         }));
}

void DialogGuide::AddPage(const std::string& spritePath) {
  goContainer->Instantiate<GuidePage>(SpriteHelper::GetSprite(spritePath));
}
