// Records to JSON and back, from one list of members, with wrong types reported rather than thrown.
//
//   struct Rack {
//     std::string id;
//     int num = 0;
//
//     void Members(Json::Archive& member) {
//       member("id", id);
//       member("num", num);
//     }
//   };
//
// A member is a bool, int, int64, float, double, string, enumeration, Document or record, or a vector, shared_ptr or
// optional of one. Reading leaves a missing member as it is and ignores unknown ones. Null reads as an empty string,
// list or pointer and leaves a record as it is; inside a list it is a wrong type. A number too large for its field
// saturates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Json {

using Value = nlohmann::ordered_json;
class Archive;

// The outcome of a read: true when it succeeded.
struct [[nodiscard]] Status {
  std::string error;  // Names the member at fault, never its value.

  explicit operator bool() const { return error.empty(); }
};

// A JSON value that never changes and is cheap to copy; null when new. As a member it takes an object or null.
class Document {
 public:
  // Nothing when the text is not JSON.
  static std::optional<Document> Parse(std::string_view text);

  template <class Record>
  static Document Of(const Record& record);

  // After a failure the record is partly filled, so read into a fresh one.
  template <class Record>
  Status ReadInto(Record& record) const;

  bool IsNull() const;
  bool Has(const char* member) const;
  std::string Text() const;
  const Value& Get() const;

 private:
  friend class Archive;
  using Transfer = std::function<void(Archive&)>;

  static Document Written(const Transfer& transfer);
  Status Read(const Transfer& transfer) const;

  std::shared_ptr<const Value> value_;
};

// One place in a document that is being read or written.
class Archive {
 public:
  template <class T>
  void operator()(const char* name, T& field) {
    if (std::optional<Archive> member = Member(name)) member->Transfer(field);
  }

  bool IsReading() const { return in_ != nullptr; }

  // Fails the read, for a value of the right type that the record cannot take.
  void Reject(std::string_view reason);

 private:
  friend class Document;

  Archive() = default;

  void Transfer(bool& field);
  void Transfer(int& field);
  void Transfer(std::int64_t& field);
  void Transfer(float& field);
  void Transfer(double& field);
  void Transfer(std::string& field);
  void Transfer(Document& field);

  template <class T>
  void Transfer(T& field) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(field);
      Transfer(number);
      if (IsReading()) field = static_cast<T>(number);
    } else if (BeginObject()) {
      field.Members(*this);
    }
  }

  template <class T>
  void Transfer(std::vector<T>& list) {
    const std::size_t size = BeginList(list.size());
    if (IsReading()) list = std::vector<T>(size);
    for (std::size_t i = 0; i < size; ++i) {
      if (std::optional<Archive> item = Item(i)) item->Transfer(list[i]);
    }
  }

  template <class T>
  void Transfer(std::shared_ptr<T>& pointer) {
    if (IsReading()) pointer = HoldsNull() ? nullptr : std::make_shared<std::remove_const_t<T>>();
    if (pointer) Transfer(const_cast<std::remove_const_t<T>&>(*pointer));
  }

  template <class T>
  void Transfer(std::optional<T>& maybe) {
    if (IsReading()) maybe = HoldsNull() ? std::nullopt : std::make_optional<T>();
    if (maybe) Transfer(*maybe);
  }

  bool HoldsNull() const;
  bool BeginObject();
  std::size_t BeginList(std::size_t sizeToWrite);
  std::optional<Archive> Member(const char* name);
  std::optional<Archive> Item(std::size_t index);
  Archive Child() const;
  std::string Path() const;

  const Value* in_ = nullptr;
  Value* out_ = nullptr;
  Status* status_ = nullptr;
  const Archive* parent_ = nullptr;
  const char* name_ = nullptr;  // Null for an item of a list.
  std::size_t index_ = 0;
};

template <class Record>
Document Document::Of(const Record& record) {
  // Members() serves both directions, so it cannot be const; writing changes nothing.
  return Written([&record](Archive& root) { root.Transfer(const_cast<Record&>(record)); });
}

template <class Record>
Status Document::ReadInto(Record& record) const {
  return Read([&record](Archive& root) { root.Transfer(record); });
}

template <class Record>
std::string Write(const Record& record) {
  return Document::Of(record).Text();
}

template <class Record>
Status Read(std::string_view text, Record& record) {
  const std::optional<Document> document = Document::Parse(text);
  return document ? document->ReadInto(record) : Status{"not JSON"};
}

}  // namespace Json
