// Looks at the active scene as a player would: what is there, and what a finger can reach.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace Screen {

// Objects come in the order of the tree. They are the active ones, including those scrolled out of sight.
std::vector<Object*> Where(const std::function<bool(const Object&)>& test);

// `path` ends with the object's name; any names before it are among its ancestors', in order: "DialogShop/ClickClose".
std::vector<Object*> Named(std::string_view path);

// The labels that hold `text`.
std::vector<Object*> Showing(std::string_view text);

// The texts of an object's label and of the active labels below it, a line each.
std::string TextBelow(const Object& object);

bool TakesTouches(const Object& object);

// Whether a touch there goes to the object, to the control that it is a part of, or to the control that it wraps.
bool TouchReaches(const Object& object, Vec2 point);

// A point that reaches the object, its centre for choice.
std::optional<Vec2> TouchPoint(const Object& object);

bool IsWithin(const Object& object, const Object& ancestor);

}  // namespace Screen
