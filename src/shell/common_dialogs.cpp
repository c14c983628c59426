#include "shell/common_dialogs.h"

#include "engine/scene.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_confirm.h"

void AddCommonDialogs(Scene& scene) {
  Object& canvas = scene.Canvas();
  canvas.Instantiate<DialogAlert>();
  canvas.Instantiate<DialogConfirm>();
}
