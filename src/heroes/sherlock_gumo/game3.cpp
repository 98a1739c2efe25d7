/*
 * Prepares the key hunt: it shows one map at random, sets the bags on that map's places and keeps
 * them swelling until they are touched. Touch opens after the pause, and the walking figure does
 * the rest.
 */
#include "heroes/sherlock_gumo/game3.h"

namespace {

constexpr float BAG_SCALE = 0.25f;
constexpr float SWOLLEN_BAG_SCALE = 0.285f;

}  // namespace

void SherlockGumo_Game3::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_mapParentTransform", _mapParentTransform);
  fields.Required("_treasureParentTransform", _treasureParentTransform);
  fields.Required("_treasurePos", _treasurePos);
  fields.Required("_rockObj", _rockObj);
}

void SherlockGumo_Game3::OnStart() {
  if (BannerHeight() > 0) _rockObj->SetActive(false);
  LiftAboveBanner({GetNode()});
  PlayMusic("music_5");
  StartRoutine(&SherlockGumo_Game3::CoGameLoop);

  for (const Ref<Node>& bag : _treasureParentTransform->Children()) {
    Sequence(this)
        .Append(Tween(bag).Scale(SWOLLEN_BAG_SCALE, 0.45f))
        .Append(Tween(bag).Scale(BAG_SCALE, 0.35f))
        .Loops(FOREVER)
        .Id(bag->Name());
  }
}

Routine SherlockGumo_Game3::CoGameLoop() {
  LockTouch();
  _selectedMapNum = Random::Range(0, _mapParentTransform->ChildCount());
  _mapParentTransform->Child(_selectedMapNum)->SetActive(true);
  for (int bag = 0; bag < TREASURE_COUNT; ++bag) {
    // The places lie in one list, map after map: bag 1 of map 2 uses entry 2 x 4 + 1 = 9. A list
    // that is too short throws here.
    _treasureParentTransform->Child(bag)->SetPosition(_treasurePos.at(_selectedMapNum * TREASURE_COUNT + bag));
  }
  co_await Wait(1.5f);

  PlayNarration("narr_sherlockgumo_game3_01");
  UnlockTouch();
}

void SherlockGumo_Game3::OnUpdate() {
  if (TouchBegan()) ShowLiftedTapParticle();
}
