/*
 * Gives a scene its shared controllers and dialogs, then installs the messenger through which the
 * economy's rules reach them. A dialog sets its `main` only in Start, so an alert or a gain sent
 * before the scene's first frame finds no dialog and is dropped.
 */
#include "shell/common_dialogs.h"

#include "engine/scene.h"
#include "shell/dialog_messenger.h"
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
#include "shell/widgets/color_helper.h"
#include "shell/widgets/hero_bg.h"

void AddCommonDialogs(Scene& scene) {
  scene.Controllers().Instantiate<ColorHelper>();
  scene.Controllers().Instantiate<HeroBg>();

  Object& canvas = scene.Canvas();
  canvas.Instantiate<DialogAlert>();
  canvas.Instantiate<DialogConfirm>();
  canvas.Instantiate<DialogSelect>();
  canvas.Instantiate<DialogSelectNumber>();
  canvas.Instantiate<DialogGain>();
  canvas.Instantiate<DialogAskTake>();
  canvas.Instantiate<DialogGuide>();
  canvas.Instantiate<DialogNotice>();
  canvas.Instantiate<DialogUpgradeConfirm>();
  canvas.Instantiate<DialogCloud>();
  canvas.Instantiate<VideoCard>();

  // DialogMessenger looks up `main` at each call, so it can be installed before the dialogs have
  // started.
  Messenger::Install(std::make_shared<DialogMessenger>());
}
