/*
 * Holds the one list of touches that Edit opens to changes and the other functions read.
 */
#include "engine/touch.h"

namespace Touches {
namespace {

std::vector<Touch> touches;

}  // namespace

const std::vector<Touch>& All() { return touches; }

const Touch* Single() { return touches.size() == 1 ? &touches.front() : nullptr; }

std::vector<Touch>& Edit() { return touches; }

}  // namespace Touches
