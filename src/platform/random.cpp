/*
 * Draws from three separate generators: a replaceable source for the rules, one for ids and one
 * for looks. They start from the system's entropy, and Seed restarts them together, each from a
 * different number derived from the one seed.
 */
#include "platform/random.h"

#include <fmt/core.h>

#include <numbers>
#include <random>

namespace Random {
namespace {

// The standard distributions differ between libraries, so the engine's bits are scaled here.
class SeededSource : public Source {
 public:
  explicit SeededSource(std::uint64_t seed) : bits_(seed) {}

  int Int(int from, int to) override {
    // Widened first, since a span can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(bits_() % span));
  }

  float Float(float from, float to) override {
    // The low 24 bits run from 0 to 16777215 and are divided by that maximum, so a share of
    // exactly 1 can come up.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    const double share = static_cast<double>(bits_() & kSteps) / kSteps;
    return static_cast<float>(from + (double{to} - from) * share);
  }

 private:
  std::mt19937_64 bits_;
};

std::uint64_t Entropy() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

std::shared_ptr<Source> current = std::make_shared<SeededSource>(Entropy());
std::mt19937_64 guidBits(Entropy());
SeededSource looks(Entropy());

constexpr std::uint64_t kLooksSalt = 0x9e3779b97f4a7c15;

}  // namespace

void Seed(std::uint64_t seed) {
  current = std::make_shared<SeededSource>(seed);
  guidBits.seed(~seed);
  looks = SeededSource(seed ^ kLooksSalt);
}

void SetSource(std::shared_ptr<Source> source) { current = std::move(source); }

int Int(int from, int to) { return from < to ? current->Int(from, to) : from; }

float Float(float from, float to) { return current->Float(from, to); }

float LooksFloat(float from, float to) { return looks.Float(from, to); }

Vec2 LooksInsideUnitCircle() {
  const float angle = looks.Float(0, 2 * std::numbers::pi_v<float>);
  // The root spreads the points evenly: half the radius holds a quarter of the area, and a quarter
  // of the draws lie below 0.25.
  const float radius = std::sqrt(looks.Float(0, 1));
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

std::string NewGuid() {
  const std::uint64_t high = guidBits();
  const std::uint64_t low = guidBits();
  // The 4 marks a random UUID, and the bits 10 atop the fourth group its variant.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

}  // namespace Random
