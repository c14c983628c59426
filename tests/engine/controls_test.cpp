/*
 * Drives a scroll view, a slider and a text field with posted input events, and checks what they
 * report after the engine has run its frames. Points are measured from the bottom left of the
 * screen, so row 0 of the list starts at heights 300 to 400 and higher rows lie below it. Presses,
 * moves and lifts each get a frame, which is what lets the controls tell a click from a drag.
 */
#include "engine/engine_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

namespace {

// The bottom 400 units of the screen show twenty rows, each 100 high.
class ListTest : public EngineTest {
 protected:
  ListTest() {
    Node rows = Column().Gap(0);
    for (int i = 0; i < 20; ++i) rows.Add(Node().Height(100).OnClick("Row", [this, i] { clicked.push_back(i); }));
    Make<ScrollView>().Add(rows).Size(720, 400).At(Anchor::kBottom).LINK(view).Into(Canvas());
    Step();
  }

  Handle<ScrollView> view;
  std::vector<int> clicked;
};

TEST_F(ListTest, AWobbleIsAClickAndADragIsNot) {
  Finger(Kind::down, {100, 250});
  Finger(Kind::up, {104, 255});
  EXPECT_THAT(clicked, ElementsAre(1));

  // Both ends lie in row 1, so only the 70 units travelled keep this from being a click.
  Finger(Kind::down, {100, 210});
  Finger(Kind::move, {100, 280});
  // Holding still lets the speed die away; otherwise the list would coast past 70 after the lift.
  Step(20);
  Finger(Kind::up, {100, 280});
  Step(20);
  EXPECT_THAT(clicked, ElementsAre(1));
  EXPECT_EQ(view->Offset(), 70);
}

TEST_F(ListTest, AFlingCoastsToTheEndAndNoFarther) {
  int changes = 0;
  view->onValueChanged = [&] { ++changes; };
  Finger(Kind::down, {100, 10});
  Finger(Kind::move, {100, 200});
  Finger(Kind::up, {100, 390});
  Step(90);
  EXPECT_EQ(view->NormalizedPosition(), 0);
  // The finger itself moves the list at most twice, so the further changes come from coasting.
  EXPECT_GT(changes, 3);
  Tap({100, 50});
  EXPECT_THAT(clicked, ElementsAre(19));
}

TEST_F(ListTest, ClippedAndCoveredRowsTakeNoTouches) {
  engine->Post({.kind = Kind::wheel, .position = {100, 100}, .amount = -3});
  Step();
  // Beyond 100, a row lies at height 450, just above the visible part, where the next tap lands.
  ASSERT_GT(view->Offset(), 100);
  Tap({100, 450});
  Node().CatchPointer().Into(Canvas());
  Step();
  Tap({100, 50});
  EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ListTest, ARowDestroyedUnderTheFingerIsNotClicked) {
  Finger(Kind::down, {100, 350});
  view->GetObject().Child(0).Child(0).Destroy();
  // The row is gone before the lift, and the next one, which closes up under the finger, must not
  // get the click either.
  Step();
  Finger(Kind::up, {100, 350});
  EXPECT_THAT(clicked, IsEmpty());
}

using ControlsTest = EngineTest;

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Handle<Slider> slider;
  Make<Slider>().Size(400, 60).LINK(slider).Into(Canvas());
  // The middle of this range, 1'000'000'001, has no exact float, so the value must be worked out
  // more finely.
  slider->SetRange(1, 2'000'000'001);
  Step();
  Finger(Kind::down, kScreen.Centre());
  EXPECT_EQ(slider->Value(), 1'000'000'001);
  // The point is beyond the slider's right end and far below it, yet the drag keeps its hold and
  // the value stops at the maximum.
  Finger(Kind::move, {719, 0});
  EXPECT_EQ(slider->Value(), slider->Max());
}

TEST_F(ControlsTest, AMaskedFieldTakesWholeCharactersWhileItHasTheFocus) {
  Handle<InputField> field;
  Handle<Label> label;
  Make<InputField>().Add(Node().With<Label>().LINK(label)).Size(400, 60).LINK(field).Into(Canvas());
  field->label = label;
  field->masked = true;
  Step();
  Tap(kScreen.Centre());
  // Text still being composed is not part of the field's text.
  engine->Post({.kind = Kind::composing, .text = "deng"});
  engine->Post({.kind = Kind::text, .text = "a灯火"});
  // Removes 火 whole, though it is several bytes long in UTF-8.
  engine->Post({.kind = Kind::backspace});
  Tap({5, 5});
  engine->Post({.kind = Kind::text, .text = "ignored"});
  Step();
  EXPECT_EQ(field->Text(), "a灯");
  EXPECT_EQ(label->Text(), "**");
}

}  // namespace
