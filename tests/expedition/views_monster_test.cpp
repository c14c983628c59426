/*
 * Checks what the views show of a monster: the panel of figures over its block, the shake, cover
 * and attack motions of its picture, the skill banner and the card with its details. Expected
 * figures come from the monster's own getters, so a change to the tables does not break them.
 * Motions are checked by counting frames, 30 to the second, and reading positions and scales in
 * between. The banner is one shared object, so a second showing takes over from wherever the first
 * has got to.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "expedition/views/battle_views_impl.h"
#include "expedition/views/enemy_value_ui.h"
#include "expedition/views/monster_animator.h"
#include "expedition/views/skill_cast_animator.h"
#include "expedition/views_fixture.h"
#include "tables/sprite_helper.h"
#include "tables/word_helper.h"

namespace {

using testing::HasSubstr;

}  // namespace

TEST_F(ViewsTest, AMonstersPanelShowsItsStrongerAttackItsDefencesAndItsRank) {
  struct Case {
    const char* id;
    const char* icon;
  };
  // A mushroom fights with magic only; a dove has no attack at all, which counts as physical.
  for (const Case& c : {Case{kSlime, "ui/atkp"}, Case{"蘑菇妖", "ui/atkm"}, Case{"光鸽", "ui/atkp"}}) {
    // Each monster goes into the same cell, and the panel is found by name alone, so the panel of
    // the one before has to be gone by the time it is read.
    const auto monster = Place(1, 1, c.id, FogState::seen, 5);
    monster->isElite = true;
    Step(2);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Find("EnemyValueUI/goAtkImage").Get<Image>()->sprite, SpriteHelper::GetSprite(c.icon));
    // One figure stands for both attacks, the greater of the two, and the icon above tells which
    // it is.
    EXPECT_EQ(TextOf("EnemyValueUI/goAtk"), std::to_string(std::max(monster->GetAtkp(), monster->GetAtkm())));
    EXPECT_EQ(TextOf("EnemyValueUI/goDefm"), std::to_string(monster->GetDefm()));
    EXPECT_EQ(Has("EnemyValueUI/goRange"), monster->IsRanged());
    EXPECT_TRUE(Has("EnemyValueUI/goImageElite"));
    EXPECT_FALSE(Has("EnemyValueUI/goImageBoss"));
  }
}

// Blocks keep their size whatever the floor's, and so does the panel over them: its figures read the same.
TEST_F(ViewsTest, AStrongBossesFiguresFitItsBlockOnSmallAndLargeFloors) {
  for (const auto& [width, height] : {std::pair(4, 4), std::pair(9, 12)}) {
    NewFloor(width, height);
    // Whole-number halves put the boss at 2,2 on the small floor and at 4,6 on the large one.
    const auto boss = Place(width / 2, height / 2, "无光之神", FogState::seen, 60);
    boss->isBoss = true;
    Step(2);
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const Rect block = Block(width / 2, height / 2).ScreenRect();
    const Rect panel = Find("EnemyValueUI").ScreenRect();
    EXPECT_NEAR(panel.w, block.w, 1);
    // The check against the block would still pass if both shrank on a large floor; the fixed 100
    // would not.
    EXPECT_NEAR(panel.w, 100, 1);
    for (const char* label : {"goAtk", "goHp", "goDefp", "goDefm"}) {
      const Object& shown = Find(std::string("EnemyValueUI/") + label);
      EXPECT_FALSE(shown.Get<Label>()->Overflows()) << label;
      // A font of 28 gives 19.6 and passes; one of 27 gives 18.9 and fails.
      EXPECT_GE(shown.Get<Label>()->GetFont().size * 0.7f, 19) << label;
    }
    const Rect foot = Find("EnemyValueUI/goHp").Parent()->Parent()->ScreenRect();
    EXPECT_LE(foot.w, block.w + 10);
    // The figures keep off the upper middle of the picture, where its face is.
    const Rect face{block.x + block.w * 0.2f, block.y + block.h * 0.5f, block.w * 0.6f, block.h * 0.22f};
    // Icons are held to this as well as figures. On a block 100 units square, the face runs from
    // 20 to 80 across and from 50 to 72 up from the foot.
    for (const char* label : {"goAtk", "goHp", "goDefp", "goDefm", "goDefpImage", "goDefmImage"}) {
      EXPECT_TRUE(Find(std::string("EnemyValueUI/") + label).ScreenRect().Intersection(face).IsEmpty()) << label;
    }
  }
}

TEST_F(ViewsTest, ACoverOverAShakeHoldsTheShakeWhereItIsAndShowsForAFullHalfSecond) {
  Place(1, 1, kSlime, FogState::opened);
  Step();
  Object& block = Block(1, 1);
  Object& picture = *block.FindChild("goMonster");
  Views().ShakeMonster(block);
  Step(3);
  const Vec2 shaken = picture.position;
  // Without this, a picture that never moved would pass the check that it is held still.
  EXPECT_NE(shaken, Vec2{});
  EXPECT_LE(shaken.Length(), 0.3f);
  Views().CoverMonster(block, "effect/meleeeffect");
  // Half a second is 15 frames. After 14 the effect must still show and the picture stand exactly
  // where the shake had it; two more carry it past the end, and both are put back.
  Step(14);
  EXPECT_EQ(picture.position, shaken);
  EXPECT_TRUE(block.FindChild("goEffect")->IsActive());
  Step(2);
  EXPECT_EQ(picture.position, Vec2{});
  EXPECT_FALSE(block.FindChild("goEffect")->IsActive());

  // The scale is above 1.18 at frame 8 and reads 0.98, not 1, at frame 16.
  Views().ShowMonsterAttack(block);
  Step(8);
  EXPECT_GT(picture.scale.x, 1.18f);
  Step(8);
  EXPECT_FLOAT_EQ(picture.scale.x, 0.98f);
}

TEST_F(ViewsTest, ASecondBannerStartsBelowWhereTheFirstHasRisenTo) {
  SkillCastAnimator& banner = *SkillCastAnimator::main;
  // The place where the banner comes to rest, which the heights below are measured from.
  const Vec2 rest = banner.oPos;
  Views().ShowSkillBanner("击晕");
  EXPECT_FLOAT_EQ(banner.GetObject().position.y, rest.y - 400);
  Step(6);
  const float risen = banner.GetObject().position.y;
  EXPECT_GT(risen, rest.y - 400);
  // Six frames at 800 a second raise the first banner by 160, from 400 below rest to 240 below.
  // The second starts 400 under that, 640 below rest, which is the distance that the wait further
  // down allows for.
  Views().ShowSkillBanner("击晕");
  EXPECT_FLOAT_EQ(banner.GetObject().position.y, risen - 400);
  Step(24 + 15 + 2);  // Rising 640 at 800 a second, then fading for half a second.
  EXPECT_EQ(banner.phase, 2);
  EXPECT_GE(banner.GetObject().position.y, rest.y);
}

TEST_F(ViewsTest, HoldingAMonsterShowsItsCardWhichFollowsItsBuffs) {
  const auto monster = Place(3, 0, "蘑菇妖", FogState::seen, 7);
  Views().ShowMonsterDetail(monster);
  Step(3);
  ASSERT_EQ(TopDialog(), "DialogMonsterDetail");
  EXPECT_THAT(TextOf("DialogMonsterDetail/goTextName"), HasSubstr("蘑菇"));
  EXPECT_EQ(TextOf("DialogMonsterDetail/goTextLevel"), "Lv.7");
  EXPECT_EQ(TextOf("DialogMonsterDetail/goTextHp"), std::to_string(monster->hp));
  // Taken before the buff is added, so that the card can be seen to gain exactly one word.
  const int words = Find("DialogMonsterDetail/goWordContainer").ChildCount();
  EXPECT_EQ(words, static_cast<int>(monster->GetWordsWithoutBuff().size()));

  // The card is already open and is not asked for again: it has to pick up the change from the
  // monster within one frame.
  monster->AddBuff(Buff::Of("中毒", 1, 3));
  Step();
  ASSERT_EQ(Find("DialogMonsterDetail/goWordContainer").ChildCount(), words + 1);
  // A buff's word is looked up by its name and level, so level 1 gives the suffix -1; the 3 is its
  // turns.
  EXPECT_THAT(TextOf("DialogMonsterDetail/goWordContainer"), HasSubstr(WordHelper::GetWordData("中毒-1")->name()));
}
