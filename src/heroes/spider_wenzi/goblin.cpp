/*
 * Runs the goblin as a chain of patrol tweens that contacts interrupt. A web's contact counts a
 * hit, which lowers the gauge, can raise the level and slows the current leg, and a timed routine
 * for each web gives the slow-down back. An obstacle's contact halts the leg, and a routine for
 * each bomb may then see it through fall, fuse and blast. The results reach the game through
 * SpiderWenzi_Game3's static fields.
 */
#include "heroes/spider_wenzi/goblin.h"

#include "heroes/shared/props.h"
#include "heroes/spider_wenzi/game3.h"
#include "heroes/spider_wenzi/goblin_bomb.h"
#include "heroes/spider_wenzi/web_shot.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr float ENTRANCE_TIME = 5.5f;
constexpr float XPOS_PADDING = 150;
constexpr float MOVE_SPEED = 295;
constexpr float SPEED_STEP = 30;  // he gains this twice
constexpr int HITS_PER_SPEED_STEP = 17;

constexpr float MIN_TIMESCALE = 0.6f;
constexpr float SLOW_DOWN_PER_HIT = 0.05f;
constexpr float HURT_TIME = 1;

constexpr float BALANCE_POWER = 15;
constexpr float HALT_TIME = 1.333f;
constexpr float BOMB_INTERVAL = 0.45f;
constexpr Vec2 BOMB_HATCH{0, -165};
constexpr float BOMB_DROP = -205;
constexpr float FUSE_TIME = 0.833f;

float WholeBetween(int min, int max) { return static_cast<float>(Random::Range(min, max + 1)); }

}  // namespace

void GreenGoblin::Describe(Fields& fields) {
  fields.Required("_bombParentTransform", _bombParentTransform);
  fields.Optional("_isLeftToRight", _isLeftToRight);
}

void GreenGoblin::OnStart() { StartRoutine(&GreenGoblin::CoGoblinWaitAndStart); }

// The tag is tested first, so while he is tagged a further obstacle starts no second halt and a
// web can't count as a hit.
void GreenGoblin::OnContactEnter(Collider& other) {
  Node& met = other.GetNode();
  if (GetNode().HasTag(ETag::SuperGoblin)) {
    if (!met.HasTag(ETag::Obstacle)) SpiderFail(met);
  } else if (WebShot::IsFlying(met)) {
    TakeHit(met);
  } else if (met.HasTag(ETag::Obstacle)) {
    StartRoutine(&GreenGoblin::CoBombMake);
  }
}

void GreenGoblin::OnContactExit(Collider& other) {
  if (other.GetNode().HasTag(ETag::Obstacle)) GetNode().SetTag(ETag::Untagged);
}

// The patrol

Routine GreenGoblin::CoGoblinWaitAndStart() {
  LockTouch();
  _gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  _gaugeBar->SetFillAmount(1);
  co_await Wait(ENTRANCE_TIME);
  GoblinMoveAction();
  UnlockTouch();
}

void GreenGoblin::GoblinMoveAction() {
  // Whole division: 16 hits give no step, 17 give one and 34 or more give two. At 50 hits the
  // speed is 295 + 60 + 100 = 455. A leg keeps the speed it began with.
  const auto steps = static_cast<float>(std::min(totalHitCount / HITS_PER_SPEED_STEP, 2));
  const float speed = MOVE_SPEED + SPEED_STEP * steps + 2 * static_cast<float>(_currentGameLevel);
  const float x = _isLeftToRight ? DESIGN_SIZE.x - XPOS_PADDING : XPOS_PADDING;
  _currentTween = Tween(this).MoveX(x, std::abs(x - GetNode().X()) / speed).OnComplete(this, [this] {
    _isLeftToRight = !_isLeftToRight;
    GoblinMoveAction();
  });
  // A new tween knows nothing of the slow-down, so each leg has to be given it again.
  _currentTween.SetTimeScale(_currentTimeScale);
}

// Webs

void GreenGoblin::TakeHit(Node& web) {
  PlayEffect("narr_spiderwenzi_game2_2_07", 1);
  if (++totalHitCount == FILLAMOUNT_POWER) GiveUp();
  for (const EGameLevel level : {EGameLevel::Normal, EGameLevel::Hard}) {
    if (totalHitCount >= static_cast<int>(level)) _currentGameLevel = level;
  }
  _currentHitCount -= 1.0f / FILLAMOUNT_POWER;
  Tween(_gaugeBar).Fill(_currentHitCount, 0.15f);

  const Vec2 place{WholeBetween(-30, 29), WholeBetween(-60, -21)};
  WebShot::CatchAskew(web, GetNode(), place, GetNode().Scale() * WholeBetween(6, 9) * 0.1f);
  // Each hit takes 0.05 until about 0.6 is left. A hit at that floor takes nothing, yet its
  // CoComebackGoblin still gives a step back, which is why that routine checks for 1.
  if (_currentTimeScale > MIN_TIMESCALE) {
    _currentTimeScale -= SLOW_DOWN_PER_HIT;
    Figure()->timeScale = _currentTimeScale;
    _currentTween.SetTimeScale(_currentTimeScale);
  }
  // The hurt second starts again with each hit, while each web keeps a timer of its own.
  RestartRoutine(&GreenGoblin::CoHitAction);
  StartRoutine(CoComebackGoblin(web));
}

void GreenGoblin::GiveUp() {
  SpiderWenzi_Game3::isCompleteGame = true;
  _currentTween.Kill();
  // This also ends the bombs' routines, so no fuse burns down after the win.
  StopAllRoutines();
  SwitchOffChildren(_bombParentTransform);
  SwitchOffChildren(this);
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  Figure()->Loop(EGreenGoblinAnimation::Cry, /*track=*/1);
}

void GreenGoblin::SpiderFail(Ref<Node> spider) {
  // The new name no longer passes WebShot::IsFlying, so a bomb that it falls past isn't caught by
  // it.
  spider->SetName("Fail");
  Tweens::Kill(spider);
  const TweenHandle spin = Tween(spider).Rotate(-360, 0.15f, RotateMode::FastBeyond360).Loops(FOREVER);
  const Vec2 bounce{WholeBetween(-200, 199), WholeBetween(-125, -50)};
  Tween(spider).Jump(bounce, 100, 1, 0.5f).Relative().OnComplete(spider, [spider, spin] {
    spin.Kill();
    spider->SetActive(false);
  });
}

Routine GreenGoblin::CoHitAction() {
  if (_currentAnimation != EGreenGoblinAnimation::Hurt) {
    _currentAnimation = EGreenGoblinAnimation::Hurt;
    Figure()->Loop(_currentAnimation);
  }
  co_await Wait(HURT_TIME);
  _currentAnimation = EGreenGoblinAnimation::Idle;
  Figure()->Queue(_currentAnimation, /*loop=*/true);
}

Routine GreenGoblin::CoComebackGoblin(Ref<Node> spider) {
  co_await Wait(HURT_TIME);
  spider->SetActive(false);
  if (_currentTimeScale >= 1) co_return;
  _currentTimeScale += SLOW_DOWN_PER_HIT;
  Figure()->timeScale = _currentTimeScale;
  // Zero means that CoBombMake has halted him, and giving speed back here would set him off early.
  if (_currentTween.TimeScale() != 0) _currentTween.SetTimeScale(_currentTimeScale);
}

// Bombs

// 0, 2 and 3.33 for the three levels.
float GreenGoblin::Difficulty() const { return static_cast<float>(_currentGameLevel) / BALANCE_POWER; }

Routine GreenGoblin::CoBombMake() {
  if (!Figure()->IsPlaying(EGreenGoblinAnimation::BoomDown)) {
    Figure()->Play(EGreenGoblinAnimation::BoomDown).ThenLoop(EGreenGoblinAnimation::Idle);
  }
  const bool dropsBombs = WholeBetween(0, 8) <= 2;
  _currentTween.SetTimeScale(0);
  GetNode().SetTag(ETag::SuperGoblin);

  float haltLeft = HALT_TIME;
  if (dropsBombs) {
    PlayNarration("narr_spiderwenzi_game2_2_05");
    Log::Info("_currentGameLevel == {}", EnumName(_currentGameLevel));
    // 1, 3 or 5 bombs for the three levels. Their intervals count towards the halt: one bomb
    // leaves 1.333 - 0.45 = 0.883 seconds to wait, while five take 2.25 and make it longer.
    for (int bombs = static_cast<int>(std::ceil(Difficulty())) + 1; bombs > 0; --bombs) {
      StartRoutine(CoBombDownAndFire());
      co_await Wait(BOMB_INTERVAL);
      haltLeft -= BOMB_INTERVAL;
    }
  } else {
    PlayNarration("narr_spiderwenzi_game2_09_02");
  }
  co_await Wait(haltLeft);
  // Webs bounce off during the halt, which outlasts HURT_TIME, so the earlier slow-downs have been
  // given back by now.
  _currentTween.SetTimeScale(1);
}

Routine GreenGoblin::CoBombDownAndFire() {
  using EFireLocation = SpiderWenzi_Game3::EFireLocation;

  PlayEffect("eff_game2_2pumpkinbumb1~2");
  const Ref<Node> bomb = GetNode().Get<ObjectPooling>()->GetObject(_bombParentTransform);
  bomb->SetScale(1);
  bomb->SetPosition(GetNode().Position() + BOMB_HATCH);
  // 3, 1.5 and 0.5 seconds for the three levels.
  const float fallTime = 3 - Difficulty() * 0.75f;
  Tween(bomb).Jump({WholeBetween(-90, 89), BOMB_DROP}, 50, 1, fallTime).Relative();
  co_await Wait(fallTime);

  bomb->Get<GreenGoblinBomb>()->LightFuse();
  co_await Wait(FUSE_TIME);

  Log::Info("bomb.transform.localScale.x == {}", bomb->Scale().x);
  // This routine runs on the goblin, so it goes on even when the bomb has been caught. The bomb's
  // refusal ends it before the game hears of a blast.
  if (!bomb->Get<GreenGoblinBomb>()->Blast()) co_return;
  SpiderWenzi_Game3::isBombFire = bomb->X() < DESIGN_CENTER.x ? EFireLocation::Left : EFireLocation::Right;
  if (!Figure()->IsPlaying(EGreenGoblinAnimation::BoomFire)) {
    Figure()->ClearTracks();
    Figure()->Play(EGreenGoblinAnimation::BoomFire).ThenLoop(EGreenGoblinAnimation::Idle);
  }
  co_await Wait(1);
  bomb->SetActive(false);
}
