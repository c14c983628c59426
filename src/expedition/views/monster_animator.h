// What happens to a monster's picture in a fight: a hit shakes it, an attack swells it, a spell flashes over it.
#pragma once

#include <string>

#include "engine/object.h"

class SpriteRenderer;

// On each floor block, beside its FloorBlock. A new animation replaces a running one and lasts 0.5 s again.
class MonsterAnimator : public Component {
 public:
  enum class Animation { none, shake, attack, cover };

  Handle<Object> goMonster;
  Handle<Object> goEffect;
  Animation animate = Animation::none;
  float timer = 0;

  void Shake();
  void Attack();
  void Cover(const std::string& SpriteId);
  void Reset();

  void Start() override;
  void Update() override;
};
