/*
 * Builds the opening scene from a table of pictures and two canvas texts, and draws the panel that
 * reports a failed load. BuildScene makes the controller first, then puts each picture into the
 * slot of gos0 that its row names. The prompt takes the one slot that the table leaves out, so all
 * 19 are filled. The texts are made hidden, and so is the panel's opposite: the sky alone is there
 * from the start.
 */
#include "engine/scene.h"
#include "shell/opening/open_main.h"
#include "shell/opening/open_scene_item_animation.h"
#include "shell/theme/theme.h"
#include "tables/sprite_helper.h"

namespace {

// In screen units.
struct Placement {
  int index;
  const char* sprite;
  Vec2 size;
  // Measured with y upward: the land, 700 high around 350, covers 0 to 700.
  Vec2 centre;
};

// Back to front.
constexpr Placement kPictures[] = {
    {OpenMain::kSky, "opening/sky", {720, 1280}, {360, 640}},
    {OpenMain::kLand, "opening/land", {720, 700}, {360, 350}},
    {1, "building/lvdian", {192, 176}, {360, 634}},
    {2, "building/mine", {180, 165}, {176, 564}},
    {3, "building/workshop", {180, 165}, {560, 562}},
    {4, "building/juyuan", {180, 165}, {268, 458}},
    {5, "building/armor", {180, 165}, {452, 458}},
    {6, "building/jewelry", {187, 172}, {100, 422}},
    {7, "building/grocery", {187, 172}, {626, 418}},
    {8, "building/weapon", {204, 187}, {150, 288}},
    {9, "building/hub", {204, 187}, {572, 288}},
    {12, "building/store", {228, 209}, {360, 302}},
    {13, "opening/lamp", {140, 120}, {40, 216}},
    {14, "opening/lamp", {140, 120}, {300, 170}},
    {15, "opening/lamp", {140, 120}, {440, 170}},
    {16, "opening/lamp", {140, 120}, {684, 216}},
    {OpenMain::kRibbon, "opening/ribbon", {660, 150}, {360, 850}},
    {OpenMain::kEmblem, "opening/emblem", {320, 320}, {360, 1058}},
};

constexpr Vec2 kTitleCentre{360, 858};
constexpr Font kTitleFont{64, true};

Object& Place(Scene& scene, const Placement& placement) {
  Object& picture = scene.World().AddChild("gos0:" + std::to_string(placement.index));
  picture.Add<SpriteRenderer>(SpriteHelper::GetSprite(placement.sprite));
  picture.SetSize(placement.size / kScreenUnitsPerWorldUnit);
  picture.position = scene.MainCamera().ScreenToWorld(placement.centre);
  // Without the component nothing hides the sky, so it stands behind whatever arrives; the other
  // pictures stay hidden until a Begin method is called.
  if (placement.index != OpenMain::kSky) picture.Add<OpenSceneItemAnimation>();
  return picture;
}

}  // namespace

void OpenMain::BuildScene(Scene& scene) {
  OpenMain& opening = scene.Controllers().Instantiate<OpenMain>();
  // The order of the rows decides what covers what, the index only the slot. An index used twice
  // would leave the earlier picture in the world with no handle to it.
  for (const Placement& placement : kPictures) opening.gos0[placement.index] = &Place(scene, placement);

  // The outline survives the later SetFont, but the bold of Outlined does not, so kTitleFont has
  // to be bold itself. At takes an offset from the middle: if that is {360, 640}, the title gets
  // {0, 218}.
  opening.goTextTitle = &Outlined(Title("ui_game_title"))
                             .Set<Label>([](Label& label) { label.SetFont(kTitleFont); })
                             .At(Anchor::kCentre, kTitleCentre - kScreen.Centre())
                             .Name("goTextTitle")
                             .Hidden()
                             .Into(scene.Canvas());
  opening.gos0[kPrompt] = &Outlined(Title("ui_tap_to_start"))
                               .Tint(Palette::kText)
                               .At(Anchor::kBottom, {0, 44})
                               .Name("goTextPrompt")
                               .Hidden()
                               .Into(scene.Canvas());
}

// The table that failed may be the one with the texts, so these are fixed.
void OpenMain::ShowError(const std::string& message) {
  // The message is a Body, which wraps, so a long one makes the panel taller, not wider.
  Column({
             Fixed(Title(), "无法加载游戏数据").Tint(Palette::kRed).Centred(),
             Fixed(Heading(), "The game's data could not be loaded").Centred(),
             Card(Column({Fixed(Body(), message).Name("goTextError")})),
         })
      .Width(kScreen.w - 2 * Metrics::kMargin)
      .Pad(Metrics::kMargin)
      .Fill(Palette::kPanel, Metrics::kWindowRadius)
      .Edge(Palette::kRed, 3)
      .At(Anchor::kCentre)
      .Into(Scene::Active().Canvas());
}
