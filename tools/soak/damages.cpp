/*
 * Makes a damaged copy of a save and names the kind of damage. Spoil draws the kind; some kinds
 * work on the bytes of the text, while others change nodes of the parsed document, chosen by JSON
 * pointer, and write it out again. The helpers draw from the one generator they are handed, so the
 * order and number of draws decide the outcome: an extra draw changes the damage that a given seed
 * leads to.
 */
#include "soak/damages.h"

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

template <class T, std::size_t N>
const T& OneOf(const std::array<T, N>& choices, std::mt19937_64& random) {
  return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// For an empty range this gives 0 and draws nothing, so a caller that uses the result as an index
// must rule out an empty list itself.
std::size_t Below(std::size_t size, std::mt19937_64& random) {
  return size == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
}

// Lists a node before what it holds: {"a":[1]} gives the root, /a and /a/0. Callers that must
// spare the root rely on its being first.
void Collect(const Json& node, const Pointer& at, std::vector<Pointer>& into) {
  into.push_back(at);
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) Collect(value, at / key, into);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) Collect(node[i], at / i, into);
  }
}

// Every node, or those under `below` when it has any.
std::vector<Pointer> Nodes(const Json& document, const Pointer& below = Pointer()) {
  std::vector<Pointer> nodes;
  if (document.contains(below)) Collect(document.at(below), below, nodes);
  // A missing node gives no pointers and one without children just its own. In both cases the
  // whole document is searched instead, so damage aimed at an empty snapshot lands elsewhere.
  if (nodes.size() <= 1) {
    nodes.clear();
    Collect(document, Pointer(), nodes);
  }
  return nodes;
}

std::vector<Pointer> NodesWhere(const Json& document, const Pointer& below,
                                const std::function<bool(const Json&)>& test) {
  std::vector<Pointer> chosen;
  for (const Pointer& pointer : Nodes(document, below)) {
    if (test(document.at(pointer))) chosen.push_back(pointer);
  }
  return chosen;
}

// Types are compared as the library tells them apart. A parsed 5 is an unsigned number and the 0
// and -1 here are signed ones, so these too can take its place.
Json WrongValue(const Json& now, std::mt19937_64& random) {
  static const std::array<Json, 12> kValues = {Json(""),
                                               Json("x"),
                                               Json(true),
                                               Json(false),
                                               Json(nullptr),
                                               Json::array(),
                                               Json::object(),
                                               Json::array({1, 2}),
                                               Json::object({{"a", 1}}),
                                               Json(0),
                                               Json(-1),
                                               Json(3.7)};
  // Ends because the table holds values of several types, so some of them differ from whatever
  // stands there now.
  for (;;) {
    const Json& value = OneOf(kValues, random);
    if (value.type() != now.type()) return value;
  }
}

// Holds pairs on both sides of a limit, such as 2147483647, which fits a 32-bit int, and
// 2147483648, which does not. The lowest 64-bit value is written as a subtraction because its
// digits alone exceed a long long.
Json ExtremeNumber(std::mt19937_64& random) {
  static const std::array<Json, 16> kNumbers = {Json(1e308),
                                                Json(-1e308),
                                                Json(9.2e18),
                                                Json(-9.2e18),
                                                Json(2147483647),
                                                Json(2147483648LL),
                                                Json(-2147483648LL),
                                                Json(-2147483649LL),
                                                Json(-1),
                                                Json(0),
                                                Json(1e20),
                                                Json(-0.5),
                                                Json(4294967295LL),
                                                Json(18446744073709551615ULL),
                                                Json(1e-300),
                                                Json(-9223372036854775807LL - 1)};
  return OneOf(kNumbers, random);
}

// Besides plain names these include texts with the separators of the inventories, a path and a
// text of ten thousand characters.
const std::array<std::string, 9> kUnknownIds = {
    "不存在的东西", "木剑-99",       "图纸*不存在",          "", "金币", "../../../etc/passwd",
    "a:b|c:1",      "木剑:1|木剑:2", std::string(10000, 'x')};

// The inventories' texts: id:amount|id:amount.
const std::array<std::string, 10> kDictTexts = {"金属:1e999", "木材:abc",         ":5",       "|||",
                                                "金属",       "金属:-5|木材:nan", "不存在:3", "图纸*木剑:99999999999",
                                                "金属:1:2|",  "木剑-4:2147483648"};

// A pointer into the snapshot, for the damages that aim there.
const Pointer kSnapshot("/battleData");

// The pointer must not be the root, which has no last part to erase by. In a list the last part is
// the index as text: "/a/2" erases element 2.
void EraseAt(Json& document, const Pointer& pointer) {
  Json& parent = document[pointer.parent_pointer()];
  if (parent.is_object()) {
    parent.erase(pointer.back());
  } else if (parent.is_array()) {
    parent.erase(std::stoul(pointer.back()));
  }
}

// Replaces one node that passes the test, or one of the others if none does, so a document without
// numbers is still damaged. The list cannot be empty, since Nodes gives at least the root.
void ReplaceSomewhere(Json& document, const Pointer& below, std::mt19937_64& random,
                      const std::function<bool(const Json&)>& test, const std::function<Json(const Json&)>& make) {
  std::vector<Pointer> nodes = NodesWhere(document, below, test);
  if (nodes.empty()) nodes = Nodes(document, below);
  const Pointer& target = nodes[Below(nodes.size(), random)];
  // The new value is made from the old one before that is overwritten. The target can be the root,
  // and then the whole document is replaced.
  document[target] = make(document[target]);
}

void WrongType(Json& document, const Pointer& below, std::mt19937_64& random) {
  ReplaceSomewhere(
      document, below, random, [](const Json&) { return true; },
      [&](const Json& now) { return WrongValue(now, random); });
}

void Extreme(Json& document, const Pointer& below, std::mt19937_64& random) {
  ReplaceSomewhere(
      document, below, random, [](const Json& node) { return node.is_number(); },
      [&](const Json&) { return ExtremeNumber(random); });
}

void UnknownId(Json& document, const Pointer& below, std::mt19937_64& random) {
  ReplaceSomewhere(
      document, below, random, [](const Json& node) { return node.is_string(); },
      [&](const Json&) { return Json(OneOf(kUnknownIds, random)); });
}

void Lose(Json& document, const Pointer& below, std::mt19937_64& random) {
  std::vector<Pointer> nodes = Nodes(document, below);
  // The first node is the one the search began at; without it a snapshot loses something inside
  // but stays itself.
  nodes.erase(nodes.begin());  // Not the whole.
  if (nodes.empty()) return;
  EraseAt(document, nodes[Below(nodes.size(), random)]);
}

// An element of a list many times over, or a member given twice.
void Repeat(Json& document, const Pointer& below, std::mt19937_64& random) {
  std::vector<Pointer> lists =
      NodesWhere(document, below, [](const Json& node) { return node.is_array() && !node.empty(); });
  // Without a list that has elements the document stays as it is.
  if (lists.empty()) return;
  Json& list = document[lists[Below(lists.size(), random)]];
  // A copy, because adding to the list can move its elements and leave a reference pointing at
  // nothing.
  const Json element = list[Below(list.size(), random)];
  const std::size_t times = std::array<std::size_t, 4>{1, 3, 50, 5000}[Below(4, random)];
  for (std::size_t i = 0; i < times; ++i) list.push_back(element);
}

}  // namespace

Damage Spoil(const std::string& original, std::mt19937_64& random) {
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
  // the next line tests for.
  Json document = Json::parse(original, nullptr, false);
  const bool isJson = !document.is_discarded() && document.is_object();
  const bool hasSnapshot = isJson && document.contains("battleData") && document["battleData"].is_object();
  // The last two of the 13 rolls, 11 and 12, reach the default case below, which needs a snapshot.
  // Without one the roll stops at 10.
  const int roll = static_cast<int>(Below(hasSnapshot ? 13 : 11, random));
  Damage damage;
  // For the kinds that change the document. Those that work on the text return before it is
  // called, or their result would be overwritten.
  const auto write = [&] { damage.text = document.dump(); };
  const Pointer everything;

  // A text that is not a JSON object has no nodes to aim at, so it is cut short whatever the roll.
  switch (isJson ? roll : 0) {
    case 0:
      // The length kept is below the full one, so something is lost: of 100 bytes 0 to 99 remain.
      // An empty text stays empty.
      damage = {"cut short", original.substr(0, Below(original.size(), random))};
      return damage;
    case 1: {
      damage = {"bytes changed", original};
      const std::size_t changes = 1 + Below(4, random);
      // Makes one to four changes, each of which overwrites, inserts or erases a byte. The place
      // is drawn anew each time as the length changes, and the loop stops early if the text has
      // become empty.
      for (std::size_t i = 0; i < changes && !damage.text.empty(); ++i) {
        const std::size_t at = Below(damage.text.size(), random);
        const auto byte = static_cast<char>(Below(256, random));
        switch (Below(3, random)) {
          case 0:
            damage.text[at] = byte;
            break;
          case 1:
            damage.text.insert(at, 1, byte);
            break;
          default:
            damage.text.erase(at, 1);
        }
      }
      return damage;
    }
    case 2:
      damage.kind = "wrong type";
      WrongType(document, everything, random);
      break;
    case 3:
    case 4:
      damage.kind = "extreme number";
      Extreme(document, everything, random);
      break;
    case 5:
      damage.kind = "unknown id";
      UnknownId(document, everything, random);
      break;
    case 6: {
      damage.kind = "bad inventory text";
      static const std::array<const char*, 5> kTexts = {"strRes", "strEquipment", "strEquipmentExp", "strSellLog",
                                                        "strFlag"};
      // Adds the member if the document does not have it, so this damage does not depend on what
      // the save holds.
      document[OneOf(kTexts, random)] = OneOf(kDictTexts, random);
      break;
    }
    case 7: {
      damage.kind = "member lost";
      std::vector<Pointer> nodes = Nodes(document);
      // Takes out the root, which EraseAt cannot erase.
      nodes.erase(nodes.begin());
      EraseAt(document, nodes[Below(nodes.size(), random)]);
      break;
    }
    case 8:
      damage.kind = "repeated";
      Repeat(document, everything, random);
      break;
    case 9: {
      static const std::array<std::string, 7> kWholes = {
          "", "null", "{}", "[]", "\xEF\xBB\xBF", "{\"listBuildings\":[]}", std::string(100000, '[')};
      damage = {"whole file", OneOf(kWholes, random)};
      // In half of the cases the text just drawn gives way to this one; the kind remains "whole
      // file".
      if (Below(2, random) == 0) damage.text = "\xEF\xBB\xBF" + original;  // A byte-order mark before a good file.
      return damage;
    }
    case 10:
      damage.kind = "many changes";
      // Six rounds, in each of which either function is equally likely. They gather the nodes
      // afresh, because a round before may have replaced a branch or the whole document.
      for (int i = 0; i < 6; ++i) (Below(2, random) ? Extreme : WrongType)(document, everything, random);
      break;
    default: {
      damage.kind = "broken snapshot";
      switch (Below(4, random)) {
        case 0:
          WrongType(document, kSnapshot, random);
          break;
        case 1:
          Extreme(document, kSnapshot, random);
          break;
        case 2:
          UnknownId(document, kSnapshot, random);
          break;
        default:
          Lose(document, kSnapshot, random);
      }
    }
  }
  // Written without indentation, so the layout of the original is lost even where its values are
  // unchanged.
  write();
  return damage;
}
