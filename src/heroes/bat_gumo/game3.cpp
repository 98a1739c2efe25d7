/*
 * Takes the stickers over to a new car, then lets figures appear behind the buildings while each
 * touch throws a star. The spawner and the figures work together through two static tables, one of
 * buildings and one of kinds: the spawner takes a slot in both, and the slots are freed when a
 * figure is done. The prankster's events come back here, to make Gumo blink after an attack or to
 * end the game.
 */
#include "heroes/bat_gumo/game3.h"

#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr Reminder REMINDER{"narr_batgumo_game2_2_02"};

constexpr float STICKER_HOLDER_SCALE = 0.3f;
constexpr Vec2 STICKER_MASK_POSITION{-17, 163};
constexpr float STICKER_MASK_SCALE = 0.9f;

// Needs one height for each building, as PlaceEnemy looks it up by the building's index.
constexpr std::array ENEMY_CREATE_HEIGHT{65.0f, 15.0f, 115.0f};  // by building
constexpr float HEIGHT_SHURIKEN_CREATE_POS = 340;
constexpr int GUMO_BLINK_COUNT = 6;

}  // namespace

void BatMan_Game3::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_gumoAnimation", _gumoAnimation);
  fields.Required("_carAnimation", _carAnimation);
  fields.Required("_shurikenParentTransform", _shurikenParentTransform);
  fields.Required("_stickerBeforeParentBoneTransform", _stickerBeforeParentBoneTransform);
  fields.Required("_stickerCurrentParentBoneTransform", _stickerCurrentParentBoneTransform);
  fields.Required("_stickerMaskTransform", _stickerMaskTransform);
  fields.Required("_enemys", _enemys);
  fields.Required("_buildingParentTransform", _buildingParentTransform);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_fullParticle2", _fullParticle2);
  fields.Operation("GumoBlinkAnimation", &BatMan_Game3::GumoBlinkAnimation);
  fields.Operation("CompleteGame", &BatMan_Game3::CompleteGame);
}

void BatMan_Game3::OnStart() {
  Initialized();
  PlayMusic("music_4");
  StartRoutine(&BatMan_Game3::CoGameLoop);
}

void BatMan_Game3::Initialized() {
  // The tables are static and outlast this object. Slots still taken from an earlier round would
  // leave the spawner waiting for them.
  isBuildingExist.Clear();
  isEnemyExist.Clear();
}

Routine BatMan_Game3::CoGameLoop() {
  const Ref<Node> stickers = _stickerBeforeParentBoneTransform;
  LockTouch();
  stickers->SetParent(_stickerCurrentParentBoneTransform, Node::Keep::Local);
  stickers->SetPosition({0, 0});
  stickers->SetScale(STICKER_HOLDER_SCALE);
  // The mask becomes a child of the holder, so it follows the car and is mirrored along with the
  // stickers. Its scale of 0.9 is multiplied by the holder's 0.3, which makes 0.27 in the bone's
  // space.
  _stickerMaskTransform->SetParent(stickers, Node::Keep::Local);
  _stickerMaskTransform->SetPosition(STICKER_MASK_POSITION);
  _stickerMaskTransform->SetScale(STICKER_MASK_SCALE);
  co_await Wait(1.5f);

  for (const Ref<SpriteRenderer>& sticker : stickers->GetAllInChildren<SpriteRenderer>()) {
    sticker->SetMask(MaskMode::Inside);
  }
  PlayEffect("eff_game3_stopandgo");
  PlayNarration("narr_batgumo_game2_2_01");
  REMINDER.Start(_soundController);
  _carAnimation->Play(ECarAnimation::Arrive).Then(ECarAnimation::Turn).Then(ECarAnimation::Park);
  co_await Wait(1.5f);

  _gumoAnimation->GetNode().SetActive(true);
  _gumoAnimation->Play(EGumoAnimation::Arrive).ThenLoop(EGumoAnimation::RightIdle);
  co_await Wait(0.1f);
  stickers->SetScale({-STICKER_HOLDER_SCALE, STICKER_HOLDER_SCALE});  // the car has turned round
  co_await Wait(0.733f);

  StartRoutine(&BatMan_Game3::CoMakeEnemey);
  UnlockTouch();
}

void BatMan_Game3::OnUpdate() {
  MiniGame::OnUpdate();
  if (TouchBegan()) ThrowShuriken();
}

void BatMan_Game3::ThrowShuriken() {
  REMINDER.Restart(_soundController);
  PlayEffect("eff_gaem3_badge");
  PlayEffect("narr_batgumo_game2_2_07", 1);

  const float gumoX = _gumoAnimation->GetNode().X();
  // Drops the throw that is playing and the idle queued behind it, so quick taps each start a new
  // throw.
  _gumoAnimation->ClearTracks();
  // A tap exactly at Gumo's x counts as left.
  if (TouchPoint().x > gumoX) {
    _gumoAnimation->Play(EGumoAnimation::RightThrow).ThenLoop(EGumoAnimation::RightIdle);
  } else {
    _gumoAnimation->Play(EGumoAnimation::LeftThrow).ThenLoop(EGumoAnimation::LeftIdle);
  }
  const Ref<Node> shuriken = _shurikenParentTransform->Get<ObjectPooling>()->GetObject(_shurikenParentTransform);
  // A pooled star may have been used before, so its place and scale are set on each throw.
  shuriken->SetPosition({gumoX, HEIGHT_SHURIKEN_CREATE_POS});
  shuriken->SetScale(1);
}

Routine BatMan_Game3::CoMakeEnemey() {
  const auto drawBuilding = [] { return Random::Range(0, BUILDING_COUNT); };
  // The draw runs from 0 to 7 and values above 3 are cut to 3. Five of the eight values therefore
  // mean the prankster, and each friend has one.
  const auto drawKind = [] { return std::min<int>(Random::Range(0, EEnemy::Size), EEnemy::Joker); };
  for (;;) {
    int building = drawBuilding();
    // Draws again once a frame until a free building turns up. With all three taken, the spawner
    // waits here.
    for (; isBuildingExist[building]; building = drawBuilding()) co_await NextFrame();
    int kind = drawKind();
    for (; isEnemyExist[kind]; kind = drawKind()) co_await NextFrame();

    const Ref<Node> enemy = PlaceEnemy(kind, building);
    isEnemyExist.Take(kind);
    co_await NextFrame();  // a friend reads who it is from its first name
    // From now on the name tells which building the figure holds. The prankster reads it to choose
    // his path and to free that slot when he leaves.
    enemy->SetName(Buildings::NameOf(building));
    co_await NextFrame();
    PlayEffect("eff_gaem3_appear");
    isBuildingExist.Take(building);
    co_await NextFrame();
    co_await Wait(Random::Range(0.25f, 1.25f));
  }
}

// Hides it behind the building.
Ref<Node> BatMan_Game3::PlaceEnemy(int kind, int building) {
  const Ref<Node> house = _buildingParentTransform->Child(building);
  // The prankster must be the same object each time, since the state of his gauge lives in it.
  const Ref<Node> enemy = kind == EEnemy::Joker ? _enemys.at(kind) : _enemys.at(kind)->Clone();
  // He still bears the name of his last building, so he gets the name of his kind back first.
  if (kind == EEnemy::Joker) enemy->SetName(std::string(EnumName(EEnemy::Joker)));
  enemy->SetParent(house, Node::Keep::Local);
  enemy->SetPosition({0, ENEMY_CREATE_HEIGHT.at(building)});
  enemy->Get<Renderer>()->order = house->Get<SpriteRenderer>()->order - 1;
  // Comes last, because being switched on starts the prankster's routine, which relies on his
  // place under the building.
  enemy->SetActive(true);
  return enemy;
}

Routine BatMan_Game3::CoGumoBlinkAnimation() {
  // BlinkAction returns how long the blinking takes. Only after that may the prankster be drawn
  // again, and only then does touch come back.
  co_await Wait(_gumoAnimation->GetNode().Get<SkeletalAnimation>()->BlinkAction(GUMO_BLINK_COUNT));
  isEnemyExist.Free(EEnemy::Joker);
  UnlockTouch();
}

void BatMan_Game3::CompleteGame() {
  _soundController->PlayNarrationByKey("narr_batgumo_game2_2_06");
  // Ends the spawner and any blink still running. It has to come before the ending is started,
  // which it would stop as well.
  StopAllRoutines();
  for (const Ref<Node>& building : _buildingParentTransform->Children()) {
    for (const Ref<Node>& occupant : building->Children()) {
      if (!occupant->HasTag(ETag::Enemy)) continue;
      // A figure may be in the middle of a move, which is stopped so that it fades on the spot.
      Tweens::Kill(occupant);
      SkeletalAnimation::Fade(occupant->Get<SkeletonAnimation>(), 0, 0.5f);
    }
  }
  StartRoutine(&BatMan_Game3::CoCompleteGame);
}

Routine BatMan_Game3::CoCompleteGame() {
  _soundController->StopAllEffectLoopWithInterval();
  PlayNarration("narr_batgumo_game2_2_13");
  co_await Wait(0.5f);

  PlayEffect("eff_gumo_joy01");
  PlayEffect("eff_twinkle");
  _fullParticle->StartAction(DESIGN_CENTER);
  _fullParticle2->SetAddZOrder(100);
  _fullParticle2->StartAction(DESIGN_CENTER);
  co_await Wait(3);

  // Relies on the order of the children in the scene: the second building, and the first child in
  // it.
  _buildingParentTransform->Child(1)->Child(0)->SetActive(false);  // the bakery's smoke
  EndGame();
}
