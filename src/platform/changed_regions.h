// Which parts of the screen differ between two draw lists.
#pragma once

#include <vector>

#include "platform/draw_list.h"

// A rectangle outside which the item draws nothing.
Rect PaintedBounds(const DrawItem& item);

// A few rectangles that hold every difference; none when the lists look the same.
std::vector<Rect> ChangedRegions(const DrawList& before, const DrawList& after);
