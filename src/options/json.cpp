/*
 * Walks a record's members and a JSON tree side by side, in either direction. Written starts a
 * root archive with out_ set and Read one with in_ set; Member and Item hand that choice down, and
 * each Transfer goes by it. A failed read doesn't stop the walk: Reject notes the first error in
 * the Status that all archives of one read share, and the remaining members are still visited.
 * Archives point to their parents and into the tree, so they are good only during the walk.
 */
#include "options/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Json {
namespace {

// Copying and writing a value recurse, so a damaged file must not nest without end.
constexpr int kMaxDepth = 64;

// JSON has no infinity and no NaN, and a file that held one would not read back.
template <class T>
T Finite(double number) {
  constexpr double kMax = std::numeric_limits<T>::max();
  // Infinity becomes the largest T and NaN becomes 0. The clamp comes before the cast because a
  // double outside float's range has no defined conversion: 1e39 becomes about 3.4e38.
  return std::isnan(number) ? 0 : static_cast<T>(std::clamp(number, -kMax, kMax));
}

// The double that prints as the float's shortest form: 0.1 rather than 0.10000000149011612.
double Widen(float number) {
  char text[32];
  double wide = 0;
  std::from_chars(text, std::to_chars(text, text + sizeof text, number).ptr, wide);
  // The short text, read as a double, must narrow to the same float; if it doesn't, the plain
  // widening is written, so the value survives a round trip.
  return Finite<float>(wide) == number ? wide : number;
}

// A whole number may be written as 3.0, and one beyond 64 bits is parsed as a double.
std::optional<std::int64_t> WholeNumber(const Value& value) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Unsigned numbers also count as integers, so they are tested first; a value above the int64
  // maximum would otherwise turn negative instead of saturating.
  if (value.is_number_unsigned()) return std::min<std::uint64_t>(value.get<std::uint64_t>(), Limits::max());
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  if (number != std::trunc(number)) return std::nullopt;
  // 0x1p63 is one more than the largest int64, and casting a double that large is undefined, so
  // the limits are returned instead.
  if (std::abs(number) >= 0x1p63) return number < 0 ? Limits::min() : Limits::max();
  return static_cast<std::int64_t>(number);
}

// An object's keys are constant, so when it grows by itself it copies every member, however deep, instead of moving it.
Value& AddMember(Value& parent, const char* name) {
  // The parent must already be an object, which BeginObject sees to. Growing moves the members, so
  // a pointer to an earlier one is lost; that works because each member is written in full before
  // the next is added. Eight members in a full store get room for 2 * 8 + 8 = 24.
  auto& members = parent.get_ref<Value::object_t&>();
  if (members.size() == members.capacity()) {
    Value::object_t larger;
    larger.reserve(2 * members.size() + 8);
    for (auto& [key, value] : members) larger.emplace_back(key, std::move(value));
    members.swap(larger);
  }
  return members[name];
}

}  // namespace

std::optional<Document> Document::Parse(std::string_view text) {
  bool tooDeep = false;
  // Returning false only drops the value at hand and would leave a document with gaps, so the flag
  // is remembered and the whole text is refused.
  const auto watchDepth = [&tooDeep](int depth, Value::parse_event_t, Value&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Value value = Value::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  Document document;
  document.value_ = std::make_shared<const Value>(std::move(value));
  return document;
}

bool Document::IsNull() const { return Get().is_null(); }

bool Document::Has(const char* member) const { return Get().contains(member); }

std::string Document::Text() const { return Get().dump(-1, ' ', false, Value::error_handler_t::replace); }

const Value& Document::Get() const {
  static const Value kNull;
  return value_ ? *value_ : kNull;
}

Document Document::Written(const Transfer& transfer) {
  auto value = std::make_shared<Value>();
  Archive root;
  // With no status_ set, a Reject during writing has no effect.
  root.out_ = value.get();
  transfer(root);
  Document document;
  document.value_ = std::move(value);
  return document;
}

Status Document::Read(const Transfer& transfer) const {
  Status status;
  Archive root;
  root.in_ = &Get();
  root.status_ = &status;
  transfer(root);
  return status;
}

void Archive::Reject(std::string_view reason) {
  // Later errors are dropped, so the message names the first member that failed.
  if (!status_ || !status_->error.empty()) return;
  status_->error = parent_ ? fmt::format("{}: {}", Path(), reason) : std::string(reason);
}

void Archive::Transfer(bool& field) {
  if (out_) {
    *out_ = field;
  } else if (in_->is_boolean()) {
    field = in_->get<bool>();
  } else {
    Reject("not true or false");
  }
}

void Archive::Transfer(int& field) {
  using Limits = std::numeric_limits<int>;
  // Starts from the field's own value, so a rejected read leaves the field unchanged. A number
  // beyond int saturates: 3000000000 is read as 2147483647.
  std::int64_t wide = field;
  Transfer(wide);
  if (in_) field = static_cast<int>(std::clamp<std::int64_t>(wide, Limits::min(), Limits::max()));
}

void Archive::Transfer(std::int64_t& field) {
  if (out_) {
    *out_ = field;
  } else if (const std::optional<std::int64_t> number = WholeNumber(*in_)) {
    field = *number;
  } else {
    Reject("not a whole number");
  }
}

void Archive::Transfer(float& field) {
  double wide = out_ ? Widen(Finite<float>(field)) : field;
  Transfer(wide);
  if (in_) field = Finite<float>(wide);
}

void Archive::Transfer(double& field) {
  if (out_) {
    *out_ = Finite<double>(field);
  } else if (in_->is_number()) {
    field = in_->get<double>();
  } else {
    Reject("not a number");
  }
}

void Archive::Transfer(std::string& field) {
  if (out_) {
    *out_ = field;
  } else if (in_->is_string() || HoldsNull()) {
    field = HoldsNull() ? "" : in_->get<std::string>();
  } else {
    Reject("not a string");
  }
}

void Archive::Transfer(Document& field) {
  if (out_) {
    *out_ = field.Get();
  } else if (HoldsNull() || BeginObject()) {
    // Copies the subtree, so the field doesn't depend on the document it was read from.
    field.value_ = std::make_shared<const Value>(*in_);
  }
}

bool Archive::HoldsNull() const { return in_->is_null(); }

bool Archive::BeginObject() {
  if (out_) {
    *out_ = Value::object();
    return true;
  }
  // A member that is null leaves its record as it is.
  if (!in_->is_object() && !(parent_ && HoldsNull())) Reject("not an object");
  // A null member gives false without an error, and the caller then skips its Members().
  return in_->is_object();
}

std::size_t Archive::BeginList(std::size_t sizeToWrite) {
  // All items are made at once, as nulls, so that Item can index them and their addresses hold
  // while the list is written.
  if (out_) {
    *out_ = Value::array_t(sizeToWrite);
    return sizeToWrite;
  }
  if (in_->is_array()) return in_->size();
  if (!HoldsNull()) Reject("not a list");
  return 0;
}

std::optional<Archive> Archive::Member(const char* name) {
  Archive member = Child();
  member.name_ = name;
  if (out_) {
    member.out_ = &AddMember(*out_, name);
    return member;
  }
  const auto found = in_->find(name);
  // The caller then skips the transfer, and the field keeps the value it had.
  if (found == in_->end()) return std::nullopt;
  member.in_ = &*found;
  return member;
}

std::optional<Archive> Archive::Item(std::size_t index) {
  Archive item = Child();
  item.index_ = index;
  if (out_) {
    item.out_ = &(*out_)[index];
    return item;
  }
  item.in_ = &(*in_)[index];
  if (!item.HoldsNull()) return item;
  // The list keeps its length, with a default value in this place, but the read as a whole fails.
  item.Reject("null in a list");
  return std::nullopt;
}

Archive Archive::Child() const {
  Archive child;
  child.status_ = status_;
  // The parent must stay where it is while the child is in use, since Path follows these pointers
  // up to the root.
  child.parent_ = this;
  return child;
}

// Builds the name from the root down. For num in the third item of racks, the item gives racks[2]
// and the member adds a dot and its name: racks[2].num. A member directly under the root gets no
// dot, as the root's own path is empty.
std::string Archive::Path() const {
  if (!parent_) return "";
  if (!name_) return fmt::format("{}[{}]", parent_->Path(), index_);
  return parent_->parent_ ? fmt::format("{}.{}", parent_->Path(), name_) : name_;
}

}  // namespace Json
