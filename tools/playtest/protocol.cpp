/*
 * Turns a line of text into a call on the driver and a line of JSON. Answer hands the line to Run,
 * which looks the first word up among the actions, which drive the game, and then among the
 * questions, which fill the answer. The rest of the line is used up from the front by an argument
 * reader that throws Driver::Failure on bad input; Answer turns that into the "error" member.
 * Scene, lock and dialogs are read after the command, so they show its effect.
 */
#include "playtest/protocol.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/resources.h"
#include "playtest/driver.h"

namespace {

using JsonValue = nlohmann::ordered_json;

// Ten thousand years; no coordinate or skip is larger.
constexpr double kLargestNumber = 3.2e11;

// Holds a view of the command line, not a copy, so the line must outlive it. What has been read is
// gone from the front.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  std::string_view Word() {
    // With nothing but blanks left the search gives npos, and the minimum turns that into the
    // whole length, so the word comes out empty.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    // Takes the one blank after the word too, so that Text starts right behind it: "type  a" with
    // two blanks leaves " a".
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    return word;
  }

  // The rest of the line, blanks included.
  std::string Text() const { return std::string(rest_); }

  // Each of these takes all that is left, so that a bad command is refused before it has any effect.

  void None() {
    if (!Word().empty()) throw Driver::Failure("too many arguments");
  }

  int Count() {
    // A missing word parses as nothing, so "step" alone is refused just like "step 2.5" or "step
    // 3x".
    const std::optional<int> count = ParseWord<int>(Word());
    if (!count || *count < 0) throw Driver::Failure("expected a count");
    None();
    return *count;
  }

  double Amount() {
    const double amount = Number();
    None();
    return amount;
  }

  // Y is the last argument, so Amount reads it and refuses a third. Screenshots count from the top
  // and the game from the bottom: on a screen 1280 high, 100 becomes 1180.
  Vec2 Point() {
    const float x = static_cast<float>(Number());
    return {x, kScreen.h - static_cast<float>(Amount())};
  }

 private:
  double Number() {
    const std::optional<double> number = ParseWord<double>(Word());
    // The comparison is negated as a whole because from_chars accepts "nan", which fails every
    // comparison; this way it is refused along with infinity.
    if (!number || !(std::abs(*number) <= kLargestNumber)) throw Driver::Failure("expected a number");
    return *number;
  }

  std::string_view rest_;
};

// An Image decides by itself: if it has no sprite the renderer is not asked.
const Sprite* SpriteOf(const Object& object) {
  if (const Image* image = object.Get<Image>()) return image->sprite;
  const SpriteRenderer* renderer = object.Get<SpriteRenderer>();
  return renderer ? renderer->sprite : nullptr;
}

Rect VisiblePart(const Object& object) {
  // A sprite in the world whose object has no size is drawn at its own.
  const SpriteRenderer* renderer = object.Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite || object.Size() != Vec2{}) return object.VisibleRect();
  return Rect::Around(object.ScreenPosition(), renderer->sprite->size * object.scale).Intersection(kScreen);
}

void View(Driver&, JsonValue& answer) {
  JsonValue& objects = answer["objects"] = JsonValue::array();
  for (const Object* object : Screen::Where([](const Object& any) { return !VisiblePart(any).IsEmpty(); })) {
    const Label* label = object->Get<Label>();
    const std::string text = label ? label->Text() : "";
    const Sprite* sprite = SpriteOf(*object);
    // Objects that merely hold others together are left out.
    if (text.empty() && !sprite && !Screen::TakesTouches(*object)) continue;

    const Rect rect = VisiblePart(*object);
    const long left = std::lround(rect.x);
    const long top = std::lround(kScreen.h - rect.Top());
    // Width and height are differences of rounded edges, so that neighbours which share an edge
    // still meet: edges at 10.4 and 20.6 give left 10 and width 11.
    objects.push_back({
        {"path", object->Path()},
        {"rect", {left, top, std::lround(rect.Right()) - left, std::lround(kScreen.h - rect.y) - top}},
        {"text", text},
        {"sprite", sprite ? sprite->path : ""},
        {"tap", Screen::TouchReaches(*object, rect.Centre())},
        {"overflow", label && label->Overflows()},
    });
  }
}

void State(Driver&, JsonValue& answer) {
  // Before there is a game the member is still there, as JSON null; "battle" is left out instead.
  answer["game"] = JsonValue::parse(Probe::GameJson().value_or("null"));
  if (const std::optional<std::string> battle = Probe::BattleJson()) answer["battle"] = JsonValue::parse(*battle);
}

void LogAndSounds(Driver& driver, JsonValue& answer) {
  // Indexed by the log level's number, so the names must stand in the order of that enumeration.
  constexpr const char* kLevels[] = {"info", "warning", "error"};
  JsonValue& lines = answer["log"] = JsonValue::array();
  for (const auto& [level, text] : driver.TakeLog()) {
    lines.push_back({{"level", kLevels[static_cast<int>(level)]}, {"text", text}});
  }
  answer["sounds"] = driver.TakeSounds();
}

// The arguments are read before the driver is called, so a count or a point that is refused leaves
// the game as it was.
const std::map<std::string_view, void (*)(Driver&, Arguments&)> kActions = {
    {"step", [](Driver& driver, Arguments& given) { driver.Step(given.Count()); }},
    {"skip", [](Driver& driver, Arguments& given) { driver.Skip(given.Amount()); }},
    {"down", [](Driver& driver, Arguments& given) { driver.Down(given.Point()); }},
    {"move", [](Driver& driver, Arguments& given) { driver.Move(given.Point()); }},
    {"up",
     [](Driver& driver, Arguments& given) {
       // Must come before the call, or "up 3" would lift the finger and then report an error.
       given.None();
       driver.Up();
     }},
    {"tap", [](Driver& driver, Arguments& given) { driver.TapAt(given.Point()); }},
    {"type", [](Driver& driver, Arguments& given) { driver.Type(given.Text()); }},
    {"shot", [](Driver& driver, Arguments& given) { driver.Shot(given.Text()); }},
};

const std::map<std::string_view, void (*)(Driver&, JsonValue&)> kQuestions = {
    {"view", View}, {"state", State}, {"log", LogAndSounds}};

void Run(Driver& driver, Arguments given, JsonValue& answer) {
  const std::string_view command = given.Word();
  if (const auto action = kActions.find(command); action != kActions.end()) return action->second(driver, given);
  const auto question = kQuestions.find(command);
  if (question == kQuestions.end()) throw Driver::Failure(fmt::format("unknown command \"{}\"", command));
  // Checked first, so that "log 5" is refused without taking the lines out of the driver's log.
  given.None();
  question->second(driver, answer);
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  // Input with Windows line ends leaves this character on the last word, and "3\r" would not parse
  // as a number.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // The ordered JSON keeps members in the order they were added, so these nulls hold the first
  // three places until the values are known.
  JsonValue answer = {{"scene", nullptr}, {"lock", nullptr}, {"dialogs", nullptr}};
  try {
    Run(driver, Arguments(line), answer);
  } catch (const Driver::Failure& failure) {
    answer["error"] = failure.what();
  }
  answer["scene"] = Scene::ActiveName();
  answer["lock"] = Probe::LockCount();
  answer["dialogs"] = Probe::Dialogs();
  // No indent keeps the answer on one line. Bytes that are not UTF-8, such as an unknown command
  // echoed in the error, are replaced, where the default handler would throw.
  return answer.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}
