// The surfaces and ornaments that layouts are put together from.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "shell/theme/palette.h"

// A raised surface in a window, and a sunken one in a card. Each becomes the background of the container it is
// given; link a Handle<Box> to recolour it.
Node Card(Node container);
Node Well(Node container);

// A label in a gold outline, such as a level beside a title.
Node Pill(Node label);

Node Divider();

// Shows as much of `content` as there is room for. Link a Handle<ScrollView> to move it.
Node Scroll(Node content);

// What an empty list says.
Node EmptyNote(std::string_view key);

// A square picture; with an empty path, whoever links the Image sets its sprite.
Node Icon(const std::string& spritePath, float size = Metrics::kSmallIcon);

// An icon and the label that follows it.
Node IconValue(const std::string& spritePath, Node label);

// A caption on the left and its value on the right.
Node Fact(std::string_view captionKey, Node value);

// The glowing frame behind an item or a portrait.
class RarityFrame : public Graphic {
 public:
  static constexpr int kEmpty = -1;

  int rarity = kEmpty;

  void Draw(Painter& painter) const override;
};

// A square RarityFrame around a picture that fills it: Framed(Picture().LINK(goImageItem)).LINK(goImageRare).
Node Framed(Node content, float size = Metrics::kItemIcon);

// An Image that fills whatever room it is given.
Node Picture(const std::string& spritePath = {});

// Link a Handle<Slider> or a Handle<InputField> to these.
Node NumberSlider();
Node TextField(bool masked = false);
