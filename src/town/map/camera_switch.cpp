/*
 * Moves the camera at a steady speed straight towards the point that bOut selects.
 */
#include "town/map/camera_switch.h"

#include "engine/frame_time.h"
#include "engine/scene.h"

void CameraSwitch::Update() {
  Camera& camera = Scene::Active().MainCamera();
  const Vec2 target{0, bOut ? kOutskirtsY : 0};
  const Vec2 way = target - camera.Position();
  const float step = speed * Time::Delta();
  // Landing exactly on the target prevents overshoot and avoids dividing by a zero length.
  camera.SetPosition(step >= way.Length() ? target : camera.Position() + way / way.Length() * step);
}
