/*
 * Apart from finding its class name, a component forwards to its object or to Sequences, so it
 * must be attached first.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/object.h"

std::string Component::ClassName() const {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : typeid(*this).name();
  // Drops the scope. Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

void Component::SetActive(bool active) const { object_->SetActive(active); }

bool Component::IsActive() const { return object_->IsActive(); }

bool Component::IsActiveInScene() const { return object_->IsActiveInScene(); }

void Component::StartSequence(Sequence sequence) { Sequences::Start(*this, std::move(sequence)); }

void Component::StopAllSequences() { Sequences::Stop(*this); }
