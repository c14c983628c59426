#include "shell/layout_helpers.h"

#include "engine/scene.h"

namespace GameHelper {

void RebuildLayout(Handle<Object> rect) {
  // An object's size is decided together with its ancestors'; the parts that did not change cost nothing.
  if (rect) Layout::Update(Scene::Active().Canvas());
}

Sequence UpdateLayout(Handle<Object> rect) {
  do {
    RebuildLayout(rect);
    co_await EndOfFrame();
  } while (rect && rect->Size().x == 0);
}

}  // namespace GameHelper
