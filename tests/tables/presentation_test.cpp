/*
 * Runs the sprite, sound, music and language code against resource files written for the test, and
 * checks what reaches the audio output, the labels and the log. The fixture installs a recording
 * output and registers scenes that carry a music player, and the resources go into the folder of
 * the small tables. The music and label tests change options in GameOption::main and then run
 * frames, so the controllers have to notice the change by themselves.
 */
#include <filesystem>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "support/own_process.h"
#include "support/scripted_random.h"
#include "tables/lang_ctrl.h"
#include "tables/music_player.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"
#include "tables/tables_fixture.h"

namespace {

// PlayMusic goes on to the base so that IsMusicPlaying can follow it, whereas an effect is just
// noted. Both write to one list, which therefore keeps the order of playing.
struct RecordingOutput : Audio::SilentOutput {
  Strings played;

  void PlayEffect(const AudioClip& clip, float) override { played.push_back(clip.path); }

  void PlayMusic(const AudioClip& clip, float volume) override {
    played.push_back(clip.path);
    SilentOutput::PlayMusic(clip, volume);
  }
};

class PresentationTest : public TablesTest {
 protected:
  // The members are built before this body runs, so `output` already exists although it is
  // declared further down.
  PresentationTest() {
    Audio::Install(output);
    for (const char* name : {"MainScene", "BattleScene", "other"}) {
      Scene::Register(name, [](Scene& scene) { scene.Controllers().Add<SoundHelper::MusicPlayer>(); });
    }
  }

  void AddResource(const std::string& name, std::string_view contents = "") {
    // Names such as image/cancel_icon.png contain folders, which must exist before the file can be
    // written.
    std::filesystem::create_directories(std::filesystem::path(tables.Folder().Path(name)).parent_path());
    tables.Folder().Write(name, contents);
  }

  static constexpr float kFrame = 1.0f / 30;
  std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

// A picture or a sound is looked for once in the life of a process, so each test of that has a process of its own.
TEST_F(PresentationTest, AMissingPictureIsLoggedOnceAndShowsTheFallback) {
  InOwnProcess([this] {
    AddResource("image/cancel_icon.png", "\x89PNG" + std::string(20, '\1'));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(SpriteHelper::GetSprite("item/x")->path, "image/cancel_icon");
    EXPECT_EQ(log.problems, Strings{"load sprite failed, id:item/x"});

    // The failed lookup is remembered, so the new file is loaded explicitly before the picture is
    // asked for again.
    AddResource("item/x.png", "\x89PNG" + std::string(20, '\1'));
    SpriteHelper::Load(Strings{"item/x"});
    EXPECT_EQ(SpriteHelper::GetSprite("item/x")->path, "item/x");
  });
}

TEST_F(PresentationTest, EffectsObeyTheirSwitchAndAMissingOneIsLoggedOnce) {
  InOwnProcess([this] {
    AddResource("audio/sound/ding.ogg");
    // A short id and a full path reach the same clip, which gives the two entries in `played`.
    // With the switch off, ding adds no third entry and the missing y is not reported, so x stays
    // the one problem.
    for (const char* id : {"ding", "x", "x", "audio/sound/ding"}) SoundHelper::PlayAudio(id);
    GameOption::main->audio = false;
    for (const char* id : {"ding", "y"}) SoundHelper::PlayAudio(id);
    EXPECT_EQ(output->played, (Strings{"audio/sound/ding", "audio/sound/ding"}));
    EXPECT_EQ(log.problems, Strings{"load audio clip failed, id:audio/sound/x"});
  });
}

TEST_F(PresentationTest, MusicFollowsTheSceneAndItsSwitch) {
  const Strings tracks = {"audio/music/chengzhen3", "audio/music/chengzhen2", "audio/music/zhandou1"};
  for (const std::string& track : tracks) AddResource(track + ".ogg");
  // A number is used up when a track starts: 3 in the first frame, 2 when the switch comes back
  // on, 1 in BattleScene. Further frames of a playing track start nothing, and the scene "other"
  // ends with silence.
  ScriptedRandom::Install()->ints = {3, 2, 1};
  Engine engine("MainScene");
  for (const bool music : {true, true, false, true}) {
    GameOption::main->music = music;
    engine.RunFrame(kFrame);
    EXPECT_EQ(output->IsMusicPlaying(), music);
  }
  for (const char* scene : {"BattleScene", "other"}) {
    Scene::Load(scene);
    for (int i = 0; i < 3; ++i) engine.RunFrame(kFrame);
  }
  EXPECT_EQ(output->played, tracks);
  EXPECT_FALSE(output->IsMusicPlaying());
}

TEST_F(PresentationTest, LabelsFollowALanguageSwitchInTheNextFrame) {
  tables.Add("lang", "ok", {{"简中", "好"}, {"英文", "OK"}});
  Tables::LoadAll();
  Engine engine("other");
  Object& plain = Scene::Active().Canvas().AddChild();
  Object& button = Scene::Active().Canvas().AddChild();
  Object& bare = Scene::Active().Canvas().AddChild("bare");
  button.Add<Button>();
  // LangCtrl finds a label on its own object or in the Text child of a button. `bare` has neither
  // and is reported twice, once for each language.
  const Label* labels[] = {&plain.Add<Label>(), &button.AddChild("Text").Add<Label>()};
  for (Object* object : {&plain, &button, &bare}) object->Add<LangCtrl>().id = "ok";

  for (const auto& [lang, text] : {std::pair{"zhs", "好"}, std::pair{"en", "OK"}}) {
    GameOption::main->lang = lang;
    engine.RunFrame(kFrame);
    for (const Label* label : labels) EXPECT_EQ(label->Text(), text);
  }
  EXPECT_EQ(log.Count("not find text component:bare"), 2);
}

}  // namespace
