/*
 * Hands out the town's gifts: tickets for a video, the salary and a hidden reward. Questions are
 * answered through the dialog handlers OnYes, OnOK and OnSelect, where the call id tells which
 * question it was. The hidden reward runs from Caidan0 through OnOK, OnSelect and OnOK again to
 * GrantHiddenReward. Each grant is stored and then saved.
 */
#include "economy/game_data.h"
#include "economy/salary.h"
#include "economy/storage.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/online/adv.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "town/game_main.h"
#include "town/town_ids.h"

namespace {

constexpr char kVideoCall[] = "askadv";
constexpr int kTicketsPerVideo = 2;

// The hidden reward is a short conversation: a remark, a question with only one answer, and the reply.
constexpr char kRemarkCall[] = "caidan0";
// Must differ from the remark's id, since OnOK receives both; with one id the reply would open the
// question again instead of paying out.
constexpr char kReplyCall[] = "caidan0_1";
constexpr int kAnswerCount = 3;

}  // namespace

void GameMain::AskAdvertisement() {
  if (ADV::IsReady()) {
    DialogConfirm::main->Show("看一段广告可以领取2黑市券,要看么?", this, kVideoCall);
  } else {
    DialogAlert::main->Show("广告还没有准备好");
  }
}

void GameMain::OnYes(const std::string& callId) {
  // Readiness is asked again because it may have changed while the question stood open. The
  // tickets come from the callback, not from the yes itself.
  if (callId == kVideoCall && ADV::IsReady()) ADV::Play(Weak([this] { GrantVideoTickets(); }));
}

void GameMain::GrantVideoTickets() {
  DictInt reward{{Res::kTicket, kTicketsPerVideo}};
  GameHelper::StoreRes(reward);
  Save();
  DialogGain::main->Show("您获得了", reward, 0, nullptr);
  ForgetVideo();
}

void GameMain::GetSalary() {
  // The button is hidden only at the next Update, so a further call before that has to be stopped
  // here.
  if (!GameHelper::CanGetSalary()) return;
  GameHelper::RecieveSalary();
  SoundHelper::PlayAudio(Sound::kGameWin);
  Save();
}

void GameMain::Caidan0() { DialogAlert::main->Show(LangHelper::GetString("wd_egg1"), this, kRemarkCall); }

void GameMain::OnOK(const std::string& id) {
  if (id == kRemarkCall) {
    // Fills the list with three copies of one text.
    const std::vector<std::string> answers(kAnswerCount, LangHelper::GetString("wd_egg_option"));
    DialogSelect::main->Show(answers, LangHelper::GetString("wd_egg3"), kRemarkCall, this);
  } else if (id == kReplyCall) {
    GrantHiddenReward();
  }
}

void GameMain::OnSelect(int index, const std::string& id) {
  // Indexes 0 to 2 lead to the same reply; a higher one ends the conversation without a reward.
  if (id == kRemarkCall && index < kAnswerCount) {
    DialogAlert::main->Show(LangHelper::GetString("wd_egg2"), this, kReplyCall);
  }
}

void GameMain::GrantHiddenReward() {
  DictInt reward{{Res::kTicket, 500}, {Res::kMediumFameBox, 6}, {Res::kBlueprintFragment, 100}};
  GameHelper::StoreRes(reward);
  // Set before saving, so that reward and flag reach the file together. Update shows the button
  // only while the flag is -1, so it disappears now.
  GameData::SetFlag(TownFlag::kHiddenReward, 1);
  Save();
  DialogGain::main->Show(LangHelper::GetString("wd_egg4"), reward, 0, nullptr);
}
