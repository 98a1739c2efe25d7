/*
 * Runs a painting game in which a figure follows the held finger while a sketch book handles the
 * picture. CoGameLoop keeps touches locked until the sketch starts, OnUpdate then handles
 * pressing, holding and letting go, and CompletePaint starts the closing routine. The reminder is
 * silent while a finger is down and is set going again on release.
 */
#include "heroes/rainbow_surri/game4.h"

namespace {

constexpr Reminder REMINDER{"narr_rainbowwitchsurri_game4_02"};
constexpr float WHIMPER_INTERVAL = 3;
constexpr float EDGE_MARGIN = 50;  // Surri follows no nearer to the top and the bottom
constexpr int FRIEND_HAPPY = 2;

}  // namespace

void RainbowSurri_Game4::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_blimoSkeletonAnimation", _blimoSkeletonAnimation);
  fields.Required("_nuvakiSkeletonAnimation", _nuvakiSkeletonAnimation);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("sketchbook", sketchbook);
  fields.Optional("_surriAddPos", _surriAddPos);
  fields.Optional("_surriStartPos", _surriStartPos);
  fields.Operation("CompletePaint", &RainbowSurri_Game4::CompletePaint);
}

void RainbowSurri_Game4::OnStart() {
  PlayMusic("music_8");
  StartRoutine(&RainbowSurri_Game4::CoGameLoop);
  REMINDER.Start(_soundController);
  _soundController->PlayEffectLoopWithInterval("eff_blimo_sad_01~04", WHIMPER_INTERVAL, WHIMPER_INTERVAL);
}

Routine RainbowSurri_Game4::CoGameLoop() {
  // SendSurriHome sets this position outright, so the banner's height has to be in it before the
  // first release.
  _surriStartPos.y += BannerHeight();
  LiftAboveBanner({_surriSkeletonAnimation->GetNode()});
  LockTouch();
  sketchbook->SketchInit();
  co_await Wait(1.5f);

  PlayNarration("narr_rainbowwitchsurri_game4_01");
  sketchbook->SketchStart();
  UnlockTouch();
}

void RainbowSurri_Game4::OnUpdate() {
  if (IsTouchLocked() || Ui::IsPointerOverControl()) return;
  if (FingerWentDown()) {
    REMINDER.Stop(_soundController);
    ShowTapParticle();
    _surriSkeletonAnimation->Loop(ESurriAnimation::Paint);
  }
  if (FingerIsHeld()) FollowFinger();
  if (Input::PointerWentUp()) {
    // The ten seconds before the next reminder count from the release. The whimper loop is left
    // running.
    REMINDER.Postpone(_soundController);
    SendSurriHome(ESurriAnimation::Idle);
  }
}

void RainbowSurri_Game4::FollowFinger() {
  const Vec2 touch = TouchPoint();
  // Near an edge the figure stays where it last was. With the default offset, a touch at (300, 60)
  // puts it at (390, 150), while one at (300, 40) is ignored.
  if (touch.y < EDGE_MARGIN || touch.y > DESIGN_SIZE.y - EDGE_MARGIN) return;
  PlayEffect("eff_game4_fly", 1);
  _surriSkeletonAnimation->GetNode().SetPosition(touch + _surriAddPos);
}

void RainbowSurri_Game4::SendSurriHome(ESurriAnimation animation) {
  _surriSkeletonAnimation->GetNode().SetPosition(_surriStartPos);
  _surriSkeletonAnimation->Loop(animation);
}

void RainbowSurri_Game4::CompletePaint() {
  PlayEffect("eff_game4_rainbowsuccess");
  StartRoutine(&RainbowSurri_Game4::CoGameComplete);
}

Routine RainbowSurri_Game4::CoGameComplete() {
  _fullParticle->Loop(1);
  _soundController->StopAllEffectLoopWithInterval();
  // The lock comes before the trip home, since a finger still held would otherwise let OnUpdate
  // pull the figure away again and its release would loop Idle over Happy.
  LockTouch();
  SendSurriHome(ESurriAnimation::Happy);
  _blimoSkeletonAnimation->Loop(FRIEND_HAPPY);
  _nuvakiSkeletonAnimation->Loop(FRIEND_HAPPY);
  co_await Wait(3);

  EndGame();
}
