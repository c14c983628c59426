// For lists that are filled while the game runs. Whatever changed is laid out before each frame is drawn anyway;
// these are for code that needs the new sizes sooner.
#pragma once

#include "engine/object.h"

namespace GameHelper {

void RebuildLayout(Handle<Object> rect);

// Lays it out now, and again after each frame for as long as it has no width.
Sequence UpdateLayout(Handle<Object> rect);

}  // namespace GameHelper

namespace Util {

inline void ClearTransformChildren(Object& container) { container.DestroyChildren(); }

}  // namespace Util
