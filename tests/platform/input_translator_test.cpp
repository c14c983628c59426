/*
 * Feeds SDL mouse and touch events to an InputTranslator and checks the finger events that come
 * out. The translator remembers whether the left button went down on the screen, so the order of
 * calls within a test matters. Positions turn from window pixels with y down into screen units
 * with y up.
 */
#include "platform/input_translator.h"

#include <gtest/gtest.h>

namespace {

// The screen is at half size, between bars 100 pixels wide.
constexpr SDL_Point kWindow{560, 640};

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .x = x, .y = y}};
  return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID id) {
  return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}};
}

TEST(InputTranslator, OnlyTheLeftButtonPressedOnTheScreenIsAFinger) {
  InputTranslator input;
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEMOTION, 200, 40), kWindow));
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 200, 40, SDL_BUTTON_RIGHT), kWindow));
  // Column 99 is the last one of the left bar, just off the screen.
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 99, 40), kWindow));
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 200, 40), kWindow));

  // The middle of the pixel counts: (200.5 - 100) * 2 = 201 across, and 1280 - 40.5 * 2 = 1199 up.
  EXPECT_EQ(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 200, 40), kWindow).value().position, (Vec2{201, 1199}));
  // Column 50 lies on the bar, but a press that began on the screen is followed wherever it goes.
  EXPECT_EQ(input.Translate(Mouse(SDL_MOUSEMOTION, 50, 40), kWindow).value().kind, InputEvent::Kind::move);
  EXPECT_EQ(input.Translate(Mouse(SDL_MOUSEBUTTONUP, 50, 40), kWindow).value().kind, InputEvent::Kind::up);
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEMOTION, 200, 40), kWindow));
}

TEST(InputTranslator, FingersOfATouchScreenAreToldApart) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_VideoInit(nullptr), 0);
  InputTranslator input;
  const InputEvent first = input.Translate(Finger(SDL_FINGERDOWN, 0), kWindow).value();
  // The low 32 bits of this id are all zero, so cut down to an int it would equal the first
  // finger's.
  const InputEvent second = input.Translate(Finger(SDL_FINGERDOWN, 1LL << 32), kWindow).value();
  // Touch positions are fractions of the window: 0.5 * 560 = 280, less the bar of 100 and doubled
  // is 360; 0.25 * 640 = 160, doubled and taken from 1280 is 960.
  EXPECT_EQ(first.position, (Vec2{360, 960}));
  EXPECT_NE(first.finger, second.finger);
  EXPECT_EQ(input.Translate(Finger(SDL_FINGERUP, 0), kWindow).value().finger, first.finger);
  SDL_VideoQuit();
}

}  // namespace
