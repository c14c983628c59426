/*
 * Plays the common dialogs as a player would, with frames, taps and drags, and checks their texts,
 * colours and answers. The dialogs are reached through one shared main object each, so a test has
 * to close a dialog, or mean to show it again while open, before its next step. Caller collects
 * the answers of different handler interfaces in one ordered list. Most tests compare that whole
 * list at the end, so a lost, doubled or misplaced answer fails them as surely as a wrong one.
 */
#include <gmock/gmock.h>

#include <functional>

#include "economy/storage.h"
#include "engine/ui/image.h"
#include "platform/resources.h"
#include "shell/control_manager.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_ask_take.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/dialogs/dialog_guide.h"
#include "shell/dialogs/dialog_notice.h"
#include "shell/dialogs/dialog_select.h"
#include "shell/dialogs/dialog_select_number.h"
#include "shell/dialogs/dialog_upgrade_confirm.h"
#include "shell/online/dialog_cloud.h"
#include "shell/online/video_card.h"
#include "shell/shell_test.h"
#include "shell/theme/palette.h"
#include "tables/ids.h"

namespace {

using testing::ElementsAre;

// Notes each answer, with a "+" when a dialog was still open at that moment.
struct Caller : Trackable,
                DialogAlert::IDialogAlertOK,
                DialogConfirm::IDialogConfirmYesHandler,
                DialogConfirm::IDialogConfirmNoHandler,
                DialogSelect::IDialogSelectHandler,
                DialogSelectNumber::IDialogSelectNumberHandler,
                DialogGain::IDialogGainHandler,
                DialogUpgradeConfirm::IDialogUpgradeConfirmYesHandler,
                DialogUpgradeConfirm::IDialogUpgradeConfirmNoHandler {
  void OnOK(const std::string& id) override { Note("ok " + id); }
  void OnYes(const std::string& id) override { Note("yes " + id); }
  void OnNo(const std::string& id) override { Note("no " + id); }
  void OnSelect(int index, const std::string& id) override { Note(fmt::format("{} {}", index, id)); }
  void OnDialogSelectNumberSelect(int num) override { Note(std::to_string(num)); }
  // Differs from OnOK only in case and in having no id: this one is the gain dialog's answer, the
  // other the alert's.
  void OnOk() override { Note("gained"); }

  // The state is read during the call, so the suffix pins the order of closing and answering: "ok
  // a+" means the alert was still open when it answered, "yes d" that the confirm had closed
  // first.
  void Note(const std::string& answer) { answers.push_back(answer + (Dialog::IsAllHide() ? "" : "+")); }

  std::vector<std::string> answers;
};

class DialogsTest : public ShellTest {
 public:
  Caller caller;
};

TEST_F(DialogsTest, TheLastLockStepOutlivesTheClosingFrame) {
  DialogNotice::main->Show("news");
  DialogAlert::main->Show("first");
  DialogAlert::main->Show("second");
  Step();
  // Three calls to Show, but the alert counts once however often it is shown: one for the notice
  // and one for the alert make 2.
  EXPECT_EQ(ControlManager::GetValue(), 2);
  EXPECT_FALSE(CanTap("DialogNotice/Hide"));

  DialogAlert::main->Hide();
  // While another dialog stays open, hiding one lowers the count at once; only the last step down
  // waits for a frame.
  EXPECT_EQ(ControlManager::GetValue(), 1);
  Down(Reach(Find("DialogNotice/Hide")));
  Up();
  EXPECT_TRUE(Dialog::IsAllHide());
  // No frame has run since the release that closed the notice, so no dialog is open and yet input
  // is still locked. The Step below lets the lock go.
  EXPECT_FALSE(ControlManager::controlable());
  Step();
  EXPECT_TRUE(ControlManager::controlable());
}

TEST_F(DialogsTest, AFlyInGrowsFromHalfSizeInATenthOfASecondAndAPlainOpeningKeepsTheScale) {
  Dialog& dialog = *DialogNotice::main;
  const Object& object = dialog.GetObject();
  EXPECT_TRUE(dialog.Show(true));
  EXPECT_EQ(object.scale.x, 0.5f);
  // At 30 frames a second a tenth of a second is three frames, so after two the scale must still
  // be short of 1.
  Step(2);
  EXPECT_LT(object.scale.x, 1);
  Step();
  EXPECT_FLOAT_EQ(object.scale.x, 1);
  EXPECT_FLOAT_EQ(object.scale.y, 1);
  dialog.Hide();

  // 0.8 is neither the start nor the end of the fly-in, so an animation that ran by mistake would
  // show in the scale.
  dialog.GetObject().scale = {0.8f, 0.8f};
  dialog.Show(false);
  Step(3);
  EXPECT_EQ(object.scale.x, 0.8f);
}

// Hiding every dialog answers an open alert as its OK does, once; but the answer belongs to the game the alert was
// shown in, and a load or a delete that made another game current drops it.
TEST_F(DialogsTest, HidingEveryDialogAnswersAnOpenAlertUnlessItsGameWasReplaced) {
  DialogAlert::main->Show("tab", &caller, "a");
  Dialog::HideAllDialogs();
  // The alert is already closed here, so this second call must not add another "ok a+".
  Dialog::HideAllDialogs();
  EXPECT_TRUE(Dialog::IsAllHide());

  GameData::Save();
  for (const auto& replace : GameReplacements()) {
    DialogAlert::main->Show("replaced", &caller, "b");
    // The game changes under the open alert. Its id "b" must then be missing from the answers,
    // although the alert itself still closes.
    replace();
    Dialog::HideAllDialogs();
    EXPECT_TRUE(Dialog::IsAllHide());
  }
  // The same caller gets an answer again, so the drop concerns the one alert shown in the old game
  // and not its handler.
  DialogAlert::main->Show("new game", &caller, "c");
  Tap("DialogAlert/Hide");
  EXPECT_THAT(caller.answers, ElementsAre("ok a+", "ok c+"));
}

TEST_F(DialogsTest, AnOpenAlertKeepsItsHandlerAndAnOpenConfirmLosesIt) {
  DialogAlert::main->Show("first", &caller, "a");
  // The open alert takes the new text but keeps the first handler and id, so closing "second"
  // answers "ok a+".
  DialogAlert::main->Show("second", &caller, "b");
  EXPECT_EQ(TakeAlert(), "second");

  DialogConfirm::main->Show("?", &caller, "c", &caller);
  // Here the later call wins: the answer is "yes d", and "c" is dropped without one.
  DialogConfirm::main->Show("?", &caller, "d", &caller);
  Tap("ClickYes");
  // This question comes with no handler for No. The tap must stay silent, which shows that the
  // caller of the question before is not carried over.
  DialogConfirm::main->Show("?", [] {});
  Tap("ClickNo");
  EXPECT_THAT(caller.answers, ElementsAre("ok a+", "yes d"));
}

TEST_F(DialogsTest, SelectAnswersTheIndexInTheCallersListEvenFarDownIt) {
  // The empty option gets no row but still uses up its index: 40 options make 39 rows, and "option
  // 39" answers 39, not 38.
  std::vector<std::string> options{"first", ""};
  for (int i = 2; i < 40; ++i) options.push_back(fmt::format("option {}", i));
  DialogSelect::main->Show(options, "Pick", "id", &caller);
  EXPECT_EQ(Screen::Named("DialogSelectItem").size(), 39u);
  TapText("option 39");
  EXPECT_THAT(caller.answers, ElementsAre("39 id+"));
  EXPECT_TRUE(Dialog::IsAllHide());

  auto gone = std::make_unique<Caller>();
  DialogSelect::main->Show(options, "Pick", "id", gone.get());
  // The handler dies while the list is open. The tap on "first" must then close the dialog without
  // calling it.
  gone.reset();
  Step();
  EXPECT_TRUE(CanTap("DialogSelectItem")) << "the list is at its top again";
  TapText("first");
  EXPECT_TRUE(Dialog::IsAllHide());
}

TEST_F(DialogsTest, TheNumberStaysInItsRange) {
  DialogSelectNumber::main->Show(1, 200, &caller, -1, true);
  // The number starts at 1 and must stay there. Without the lower bound it would fall to 0, and
  // the next tap would give 10 instead of 11.
  Tap("ChangeNum:-1");
  Tap("ChangeNum:10");
  EXPECT_EQ(TextOf("goTextNum"), "11");
  const Rect slider = Find("goSlider").ScreenRect();
  // The drag ends at the right edge of the screen, and the slider stops at its maximum, hence the
  // answer 200.
  Drag(slider.Centre(), {kScreen.w - 1, slider.y});
  Tap("Confirm");

  DialogSelectNumber::main->Show(0, INT_MAX, &caller, 7, false);
  // A step of ten at the top of the int range must stop at INT_MAX, where a plain addition would
  // overflow. The 7 passed as stock appears in brackets; the -1 of the first call showed none.
  Tap("ChangeNum:10");
  EXPECT_EQ(TextOf("goTextNum"), "2147483647(库存:7)");
  // Leaving by Hide gives no answer, so the list below holds only the confirmed 200.
  Tap("Hide");
  EXPECT_THAT(caller.answers, ElementsAre("200+"));
}

TEST_F(DialogsTest, GainFoldsTheMoneyAndAddsARowAFrameAfterItsDictionaryIsGone) {
  auto gain = std::make_unique<DictInt>(
      DictInt{{Res::kMoney, 12000}, {Res::kWood, 3}, {Res::kHerb, 0}, {"金钱", 245}, {Res::kMetal, 1500}});
  DialogGain::main->Show("Loot", *gain, 100, &caller);
  // Show changes the dictionary it is given: the money is taken out, while the herb stays with its
  // 0 and merely gets no row.
  EXPECT_THAT(KeysOf(*gain), ElementsAre(Res::kWood, Res::kHerb, Res::kMetal));
  // Only one row exists so far and the others follow frame by frame, so the dialog has to work
  // from data of its own once the caller's dictionary is destroyed.
  gain.reset();
  EXPECT_EQ(Screen::Named("ItemSummaryCtrl").size(), 1u);
  Step(5);
  EXPECT_EQ(TextOf("goContent"), "木材\n3\n金属\n1.5K");
  EXPECT_EQ(TextOf("goTextMoney"), "12000");

  DialogGain::main->Show("More", {{Res::kCloth, 1}}, 0, &caller);
  Step(5);
  EXPECT_EQ(Screen::Named("ItemSummaryCtrl").size(), 2u);
  // With no money to gain, the money line is not shown at all.
  EXPECT_FALSE(Has("goTextMoney"));
  Tap("OK");
  // The missing "+" says that this dialog closes before it answers, unlike the alert.
  EXPECT_THAT(caller.answers, ElementsAre("gained"));
}

TEST_F(DialogsTest, AskTakeOffersYesForItemsInStorageWhateverTheMoney) {
  GameData::dictRes[Res::kWood] = 3;
  GameData::main->money = 1500;
  std::vector<bool> answers;
  const auto note = [&answers](bool yes) { answers.push_back(yes); };

  DialogAskTake::main->Show("Pay", {{Res::kWood, 5}}, 1500, note);
  Tap("No");
  // Five wood are asked and three are in storage, so Yes is missing, though the money would do.
  EXPECT_FALSE(Has("Yes"));
  EXPECT_EQ(TextOf("goTextNum"), "5(3)");
  EXPECT_EQ(ColorOf("goTextNum"), Palette::kRed);
  // 1500 asked with 1500 owned is enough, so the amount is not red.
  EXPECT_EQ(ColorOf("goTextMoney"), Palette::kGold);
  // An answer does not close this dialog; that is left to its handler, and the one used here only
  // notes the answer.
  DialogAskTake::main->Hide();

  // The money in the dictionary counts towards the price: 50000 against 1500 owned turns the
  // amount red, yet Yes is offered because the wood suffices.
  DialogAskTake::main->Show("Pay", {{Res::kWood, 3}, {Res::kMoney, 50000}}, 0, note);
  Tap("Yes");
  EXPECT_EQ(ColorOf("goTextNum"), Palette::kText);
  EXPECT_EQ(TextOf("goTextMoney"), "50K(1.5K)");
  EXPECT_EQ(ColorOf("goTextMoney"), Palette::kRed);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(TopDialog(), "DialogAskTake");
}

TEST_F(DialogsTest, TheGuideShowsThePagesOfThePlayersLanguage) {
  for (const auto& [lang, suffix] : {std::pair{"zhs", ""}, {"zht", "_zht"}, {"en", "_en"}}) {
    GameOption::main->lang = lang;
    DialogGuide::main->Show({"guide/guide2_8"});
    // The guide is already open, so this call must change nothing: one page, and still the picture
    // of the first call.
    DialogGuide::main->Show({"guide/guide3_1", "guide/guide3_1"});
    ASSERT_EQ(Screen::Named("GuidePage").size(), 1u);
    EXPECT_EQ(Find("GuidePage").Get<Image>()->sprite->path, std::string("guide/guide2_8") + suffix);
    // Without this the guide would still be open in the next round and would ignore the pages of
    // the next language.
    Tap("Hide");
  }
}

TEST_F(DialogsTest, UpgradeAsksOrAnnounces) {
  DialogUpgradeConfirm& dialog = *DialogUpgradeConfirm::main;
  dialog.Show(9, 25000, {"Lines"}, {"3", "1/s"}, {"4", "2/s"}, &caller, "a", &caller);
  // The open question keeps its level, price and rows but takes the new handlers, the reverse of
  // the alert: the text reads "9>10 25K" and the answer is "yes b".
  dialog.Show(1, 1, {}, {}, {}, &caller, "b", &caller);
  Step();
  EXPECT_EQ(TextOf("goTextFrom") + ">" + TextOf("goTextTo") + " " + TextOf("goTextMoney"), "9>10 25K");
  // One name but two values on each side make two rows, so the rows follow the values and not the
  // names.
  EXPECT_EQ(Screen::Named("FormUpgradeItem").size(), 2u);
  EXPECT_FALSE(Has("Hide"));
  Tap("ClickYes");

  dialog.Show(9, 1, {}, {}, {}, &caller, "c", &caller);
  Tap("ClickNo");

  dialog.Show(9, 1, {}, {}, {}, &caller, "d", &caller);
  // An announcement over an open question leaves the question on screen but takes away its
  // handlers, so "d" is missing from the answers.
  dialog.ShowUpgradeFinish(9, {}, {}, {});
  Tap("ClickYes");
  EXPECT_TRUE(Dialog::IsAllHide()) << "the question stays, but nobody hears its answer";

  dialog.ShowUpgradeFinish(9, {"Lines"}, {"3"}, {"4"});
  EXPECT_FALSE(Has("ClickYes") || Has("ClickNo") || Has("goTextMoney"));
  Tap("Hide");
  EXPECT_THAT(caller.answers, ElementsAre("yes b", "no c"));
}

TEST_F(DialogsTest, EveryDialogFitsAndCanBeLeftWithVeryLongTextsInEveryLanguage) {
  for (const char* lang : {Lang::kSimplified, Lang::kTraditional, Lang::kEnglish}) {
    GameOption::main->lang = lang;
    const std::string line = Text("wd_cloud_load_warning");
    std::string text = "\xff\xc3 ";  // A server may send bytes that are no UTF-8.
    for (int i = 0; i < 60; ++i) text += line;
    const std::vector<std::string> lines(20, line);
    const std::vector<std::string> values(20, "00:10:00");
    DictInt items;
    for (const char* id : Res::kBaseMaterials) items[id] = INT_MAX;

    // Pairs the button that leaves a dialog with the call that opens it. The lambdas refer to the
    // texts of this round of the language loop, so they must not outlive it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"DialogAlert/Hide", [&] { DialogAlert::main->Show(text); }},
        {"DialogConfirm/ClickNo", [&] { DialogConfirm::main->Show(text, [] {}); }},
        {"DialogSelect/Hide", [&] { DialogSelect::main->Show(lines, line, {}); }},
        {"DialogSelectNumber/Confirm", [&] { DialogSelectNumber::main->Show(1, 99999, &caller, 99999, false); }},
        {"DialogGain/OK", [&] { DialogGain::main->Show(text, items, INT_MAX); }},
        {"DialogAskTake/No",
         [&] { DialogAskTake::main->Show(line, items, 9, [](bool) { Dialog::HideAllDialogs(); }); }},
        {"DialogNotice/Hide", [&] { DialogNotice::main->Show(text); }},
        {"DialogUpgradeConfirm/Hide", [&] { DialogUpgradeConfirm::main->ShowUpgradeFinish(9, lines, values, values); }},
        {"DialogCloud/Hide", [&] { DialogCloud::main->Show(false); }},
        {"VideoCard/Hide", [&] { VideoCard::main->Play({}); }},
    };
    for (const auto& [exit, open] : cases) {
      SCOPED_TRACE(fmt::format("{} in {}", exit, lang));
      open();
      // Eight frames are more than the three of the fly-in, so the labels are measured at full
      // size.
      Step(8);
      for (const Object* object : Screen::Where([](const Object& any) { return any.Get<Label>() != nullptr; })) {
        const Rect rect = object->ScreenRect();
        // Only the left and right edges count: a label may lie above or below the screen, as rows
        // of a scrolled list do.
        EXPECT_FALSE(object->Get<Label>()->Overflows() || rect.x < 0 || rect.Right() > kScreen.w) << object->Path();
      }
      EXPECT_TRUE(CanTap(exit));
      Tap(exit);
      // A lock left behind here would keep the next dialog in the table from being tapped.
      EXPECT_TRUE(ControlManager::controlable());
    }
  }
}

}  // namespace
