/*
 * Lets the child turn a ring of heroes by finger, arrow or icon, and starts the scene of the one
 * in the middle. Each way of turning ends in JointAction, which waits out the glide, draws the
 * figures into slots and starts a check for rest. Meanwhile OnUpdate wraps the sliding figures and
 * keeps the selection, the icon and the start button in step. _isJointed tells gliding from
 * settling, and _characterInOrderList holds the figures from left to right as of the last
 * settling.
 */
#include "shell/main_scene/main_scene_game_manager.h"

#include <numeric>

#include "core/scene_controller.h"
#include "core/sound_cues.h"
#include "core/util.h"
#include "engine/prelude.h"
#include "shell/main_scene/title_picture.h"
#include "shell/scene_entry.h"
#include "toolkit/widgets/custom_button.h"

namespace {

// The further show-offs are numbered on from FirstShowOff.
enum class ELobbyAnimation { Idle = 1, FirstShowOff = 2 };
constexpr int SHOW_OFF_COUNT = 3;

constexpr float ROULETTE_POWER = 425;
// A fling of 400 units glides for 0.82 seconds.
constexpr float JOINT_WAIT_VALUE = 0.00205f;   // seconds of gliding for each unit of a fling
constexpr float COMPLETE_ACTION_VALUE = 0.5f;  // slower than this, the ring has stopped
constexpr float DLAG_OR_SLIDING_VALUE = 7.5f;  // a finger that moved less has stood still
constexpr float SLIDE_SAMPLE_TIME = 0.1f;
constexpr float STOPPED_CHECK_TIME = 0.01f;

constexpr Vec2 SIDE_TAP_OFFSET{HeroRing::CHARACTER_PADDING, 0};
constexpr float SIDE_TAP_REACH = 200;

// One step is a push so hard that the simulation's speed limit sets the pace.
constexpr float STEP_POWER = 63750;
constexpr float STEP_TIME = 0.07f;

constexpr float ICON_DRAG = 1;
constexpr float FINGER_DRAG = 2;
constexpr float STEP_DRAG = 6;
constexpr float SETTLING_DRAG = 30;

// The start button goes when the hero has left the middle by this much, and is back at the latest at rest.
constexpr float OFF_CENTER = 6.5f;
constexpr float ON_CENTER = 0.001f;

constexpr float TAP_FRAME_TIME = 0.035f;
constexpr float ICON_TINT_TIME = 0.1f;
constexpr float NAME_TIME = 2;
constexpr float PRELOAD_TIME = 1;
constexpr float FADE_TIME = 1;

// How long the ring must glide to pass so many slots, on a game panel of scale `s`.
float GlideTime(int slots, float s) {
  // Indexed by slots - 1, so it takes 1 to 9 slots; 0 would fail at the checked access. Three
  // slots at scale 1 take 3 * 0.0845 = 0.2535 seconds.
  const std::array secondsPerSlot{0.0845f * (2 - s), 0.077f * s,    0.0845f * s,    0.095f * s,   0.1f * s,
                                  0.11f * s,         0.13f * s * s, 0.145f * s * s, 0.15f * s * s};
  return static_cast<float>(slots) * secondsPerSlot.at(slots - 1);
}

Vec2 TouchPoint() {
  Util& util = Util::GetInstance();
  return util.GetTouchLocalPosition(util.GameTransformPanel);
}

}  // namespace

void MainSceneGameManager::Describe(Fields& fields) {
  fields.Required("characterObjPanel", characterObjPanel);
  fields.Required("selectedCharacterPanelTransform", selectedCharacterPanelTransform);
  fields.Required("selectedCharacterLineObj", selectedCharacterLineObj);
  fields.Required("gameStartBtn", gameStartBtn);
  fields.Required("_startCover", _startCover);
  fields.Required("gameMainPanelTransform", gameMainPanelTransform);
  fields.Required("UIFrontPanelTransform", UIFrontPanelTransform);
  fields.Required("prevOrNextBtnPanelTransform", prevOrNextBtnPanelTransform);
  fields.Required("VideoPanelTransform", VideoPanelTransform);
  fields.Optional("rayCastTargetList", rayCastTargetList);
  fields.Operation("SelectedMiniCharacter", &MainSceneGameManager::SelectedMiniCharacter);
  fields.Operation("PrevOrNextBtnCall", &MainSceneGameManager::PrevOrNextBtnCall);
  fields.Operation("GameStart", &MainSceneGameManager::GameStart);
}

void MainSceneGameManager::OnCreate() {
  SoundManager::Instance().StopAll();
  Tweens::KillAll();
  Log::Info("{}", ClassName());

  // Hero types count from 1 and icons from 0; GameStart converts back.
  _selectedCharacterNum = static_cast<int>(EcurrentHeroType) - 1;
  _ring = HeroRing(characterObjPanel->Child(0));
  // Matches LayOut, which puts figure i into slot i. An order that is already there is kept.
  if (!_characterInOrderList) {
    _characterInOrderList.emplace(_ring.Count());
    std::iota(_characterInOrderList->begin(), _characterInOrderList->end(), 0);
  }
}

void MainSceneGameManager::OnStart() {
  Time::SetScale(1);
  Setting();
}

void MainSceneGameManager::Setting() {
  _tapParticle = GetNode().Get<Particles>();
  _tapParticle->SetAnimationDelayTime(TAP_FRAME_TIME);

  Util& util = Util::GetInstance();
  if (!util.GameTransformPanel) util.GameTransformPanel = gameMainPanelTransform;
  if (!util.UITransformPanel) util.UITransformPanel = UIFrontPanelTransform;

  ShowStartButton();
  StartMusic();

  _ring.LayOut();
  if (_savedPosition && !_savedPosition->empty()) {
    _ring.SetPositions(*_savedPosition);
    MarkIcon(_selectedCharacterNum);
  }
  // Leaves an empty list, which the test above treats like none, until GameStart stores positions
  // again.
  _savedPosition.emplace();
  _ring.SetLobbyCharactersLayer(CenterIndex());

  _colliderTouched = characterObjPanel->Add<ColldierTouchDetector>();
  _colliderTouched->SetTouchEnable(true);
  _colliderTouched->onMouseDown.Add(this, &MainSceneGameManager::TouchedArea);

  std::vector<Ref<Node>> branches = rayCastTargetList;
  branches.insert(branches.end(), {prevOrNextBtnPanelTransform, VideoPanelTransform});
  for (const Ref<Node>& branch : branches) {
    branch->Walk([this](Node& node) {
      // Keeps just the images that catch touches now, so that switching them back on after a drag
      // does not wake any that never did.
      if (const Ref<Image> image = node.Get<Image>(); image && image->catchesTouches) _controls.push_back(image);
      return true;
    });
  }
}

void MainSceneGameManager::StartMusic() {
  const auto play = [] { PlayMusic("music_main"); };
  if (TitlePicture::IsDue()) {
    After(this, TitlePicture::DURATION, play);
  } else {
    play();
  }
}

void MainSceneGameManager::Reset() {
  StopAllRoutines();
  ResetCarousel();
}

// Asked by touches, buttons and OnUpdate alike. While it holds, the ring is neither wrapped nor
// checked for a new hero in the middle.
bool MainSceneGameManager::IsBlocked() const {
  return _isStarted || MainSceneState::isPopupState || MainSceneState::_languageChanged ||
         Util::GetInstance().IsNotTouched;
}

void MainSceneGameManager::OnUpdate() {
  if (IsBlocked()) return;
  Time::SetScale(1);
  if (Input::PointerWentDown() && !Ui::IsPointerOverControl()) {
    _tapParticle->StartAction(Util::GetInstance().GetTouchLocalPosition(this));
  }
  // Once jointed, each figure has a fixed target; wrapping it then would make its joint haul it
  // back across the whole row.
  if (!_isJointed) _ring.ChangeElements();
  if (_characterInOrderList) CheckedCenterPos();
}

void MainSceneGameManager::CheckedCenterPos() {
  if (const std::optional<int> newcomer = _ring.SpotlightCenter()) {
    StopEffect("eff_roulette");
    PlayEffect("eff_roulette");
    // The figure four places before the middle one gives the hero's number: figure 4 in the middle
    // means hero 0, and figure 2 means HERO_COUNT - 2.
    _selectedCharacterNum = (*newcomer - HeroRing::CENTER_ELEMENT_VALUE + HERO_COUNT) % HERO_COUNT;
    MarkIcon(_selectedCharacterNum);
  }

  const HeroRing::Figure& center = _ring[CenterIndex()];
  const float offset = std::abs(center.node->X());
  // Between the two limits this method leaves the button as it is: at an offset of 3 a shown
  // button stays and a hidden one stays hidden.
  if (offset > OFF_CENTER) gameStartBtn->SetActive(false);
  if (!gameStartBtn->IsActive() && center.body->Velocity().x == 0 && offset <= ON_CENTER) ShowStartButton();
}

void MainSceneGameManager::MarkIcon(int index) {
  selectedCharacterLineObj->SetParent(selectedCharacterPanelTransform->Child(index));
  // Set after the change of parent, so the marker sits squarely on its new icon.
  selectedCharacterLineObj->SetScale(1);
  selectedCharacterLineObj->SetPosition({0, 0});
}

void MainSceneGameManager::ShowStartButton() {
  gameStartBtn->SetScale(1);
  gameStartBtn->SetActive(true);
}

void MainSceneGameManager::TouchedArea() {
  if (IsBlocked() || Ui::IsPointerOverControl()) return;
  Log::Info("clicked TouchedArea ");
  _isJointed = false;
  _touchBeginPos = TouchPoint();
  // The drag is measured from these positions and the first touch point, not from the previous
  // frame.
  _touchedPosList = _ring.Positions();
  // Ends a pending JointAction, which would otherwise seize the ring under the finger. It must
  // come before the sampling routine is started below.
  StopAllRoutines();

  // Clears listeners left from a touch whose end never arrived, so that none is added twice.
  DropTouchListeners();
  _colliderTouched->onMouseDrag.Add(this, &MainSceneGameManager::DragAction);
  _colliderTouched->onMouseUp.Add(this, &MainSceneGameManager::SlideAction);
  StartRoutine(&MainSceneGameManager::SlideTimeCheckAction);
}

void MainSceneGameManager::DropTouchListeners() {
  _colliderTouched->onMouseDrag.Remove(this);
  _colliderTouched->onMouseUp.Remove(this);
}

Routine MainSceneGameManager::SlideTimeCheckAction() {
  while (true) {
    co_await Wait(SLIDE_SAMPLE_TIME);
    // Keeps a slightly older finger position, by which SlideAction tells a fling from a finger
    // that rested before lifting.
    _slideTimeCheckValue = _touchEndPos.x;
  }
}

void MainSceneGameManager::DragOrSlideCondition() {
  _ring.SetLinearDrag(FINGER_DRAG);
  _touchEndPos = TouchPoint();
}

void MainSceneGameManager::SetControlsCatching(bool catches) {
  for (const Ref<Image>& control : _controls) control->catchesTouches = catches;
}

void MainSceneGameManager::DragAction() {
  if (IsBlocked() || _isJointed) return;
  DragOrSlideCondition();
  // Keeps buttons from catching the finger as it passes over them; SlideAction turns them on
  // again.
  SetControlsCatching(false);
  _ring.Drag(_touchedPosList, _touchEndPos.x - _touchBeginPos.x);
}

// Does its tidying even while the scene is blocked, so the listeners go and the controls catch
// touches again. Roulette then gives no push, and the ring merely settles.
void MainSceneGameManager::SlideAction() {
  StopRoutine(&MainSceneGameManager::SlideTimeCheckAction);
  DropTouchListeners();
  DragOrSlideCondition();
  SetControlsCatching(true);

  const float dx = _touchEndPos.x - _touchBeginPos.x;
  // A tap moves less than 7.5 units and ends within 200 of a point one slot to the left or right
  // of the middle.
  const auto isTapNear = [&](Vec2 point) {
    return std::abs(dx) < DLAG_OR_SLIDING_VALUE && glm::distance(_touchEndPos, point) <= SIDE_TAP_REACH;
  };
  const Vec2 middle = Util::GetDesignSize() / 2.0f;
  if (isTapNear(middle - SIDE_TAP_OFFSET)) {
    PrevOrNextBtn(false);
  } else if (isTapNear(middle + SIDE_TAP_OFFSET)) {
    // Compares the last sample with the lifting point: 300 against 304 settles at once, 300
    // against 340 is a fling.
    PrevOrNextBtn(true);
  } else if (std::abs(_slideTimeCheckValue - _touchEndPos.x) < DLAG_OR_SLIDING_VALUE) {
    Log::Info("joint Action 11111");
    StartRoutine(JointAction(0));
  } else {
    Log::Info("joint Action 22222");
    Roulette(dx);
    StartRoutine(JointAction(std::abs(dx) * JOINT_WAIT_VALUE));
  }
}

void MainSceneGameManager::PrevOrNextBtnCall(bool isNext) {
  if (IsBlocked()) return;
  PrevOrNextBtn(isNext);
}

void MainSceneGameManager::PrevOrNextBtn(bool isNext) {
  _isJointed = false;
  gameStartBtn->SetActive(false);
  _ring.SetLinearDrag(STEP_DRAG);
  // A negative force sends the row left, which brings the figure on the right into the middle.
  Roulette(isNext ? -STEP_POWER : STEP_POWER);
  StartRoutine(JointAction(STEP_TIME));
}

void MainSceneGameManager::SelectedMiniCharacter(int index) {
  if (IsBlocked()) return;
  Tween(selectedCharacterPanelTransform->Child(index)).Tint(WHITE, ICON_TINT_TIME);
  // All figures are pushed alike, so figure 0's speed stands for the ring's. Refusing the current
  // index also keeps a slot count of 0 from GlideTime.
  if (std::abs(_ring[0].body->Velocity().x) > COMPLETE_ACTION_VALUE || index == beforeIdx) return;

  _isJointed = false;
  gameStartBtn->SetActive(false);
  PlayEffect("eff_btn");
  _ring.SetLinearDrag(ICON_DRAG);
  // beforeIdx is the leftmost figure, which carries the same number as the selected icon. From 2
  // to 5 gives 3 slots and a push of -1275. The plain difference is used, even where the other way
  // round would be shorter.
  const int slots = index - beforeIdx;
  Roulette(static_cast<float>(slots) * -HeroRing::CHARACTER_PADDING);
  StartRoutine(JointAction(GlideTime(std::abs(slots), gameMainPanelTransform->Scale().x)));
}

void MainSceneGameManager::Roulette(float pow) {
  if (IsBlocked()) return;
  const float scale = gameMainPanelTransform->Scale().x;
  _ring.Push(pow * ROULETTE_POWER * scale * scale);
}

Routine MainSceneGameManager::JointAction(float time) {
  Log::Info("joint action 3333333");
  // Stopped before the wait as well, so an earlier check cannot bring the start button back while
  // the ring glides.
  _stoppedCheck.Stop();
  Log::Info("joint action 4444444");
  Log::Info("time === {}", time);
  co_await Wait(time);

  Log::Info("joint action 5555555");
  _stoppedCheck.Stop();  // that of an earlier push, which settled meanwhile
  _stoppedCheck = StartRoutine(CharacterStoppedCheck());
  // Ends the wrapping in OnUpdate before the joints get their targets.
  _isJointed = true;
  // The strong drag damps the joints' pull, so the figures come to rest sooner.
  _ring.SetLinearDrag(SETTLING_DRAG);
  _characterInOrderList = _ring.PullIntoSlots();
  beforeIdx = _characterInOrderList->front();
  _ring.SetLobbyCharactersLayer(CenterIndex());
}

Routine MainSceneGameManager::CharacterStoppedCheck() {
  const auto isAtRest = [this] {
    const HeroRing::Figure& center = _ring[CenterIndex()];
    // Waiting for the idle animation lets a show-off still under way finish before the next one
    // begins.
    return std::abs(center.body->Velocity().x) <= COMPLETE_ACTION_VALUE &&
           center.skeleton->IsPlaying(ELobbyAnimation::Idle);
  };
  co_await NextFrame();  // with the first check's wait, this lets the joints take hold
  do {
    co_await Wait(STOPPED_CHECK_TIME);
  } while (!isAtRest());
  ShowStartButton();
  co_await ChangeAnimation();
}

Playback MainSceneGameManager::ChangeAnimation() {
  const int showOff = Random::Range(0, SHOW_OFF_COUNT);
  // One draw picks both sound and movement: for hero index 3, a draw of 1 plays eff_main_4_02 and
  // animation 3, followed by idle.
  PlayEffect(fmt::format("eff_main_{}_0{}", _selectedCharacterNum + 1, showOff + 1));
  return Util::ChangeAnimation(*_ring[CenterIndex()].skeleton,
                               static_cast<int>(ELobbyAnimation::FirstShowOff) + showOff, ELobbyAnimation::Idle, false);
}

void MainSceneGameManager::GameStart() {
  if (IsBlocked()) return;
  CustomButton::isEnable = false;
  Util::GetInstance().IsNotTouched = true;
  // With this set IsBlocked holds, so a second press returns at the top and OnUpdate no longer
  // moves the selection.
  _isStarted = true;
  // Has to precede the start of GameStartRoutine, which it would otherwise end too.
  StopAllRoutines();

  // Setting puts the figures back at these positions when it finds them.
  _savedPosition = _ring.Positions();
  EcurrentHeroType = static_cast<EheroType>(_selectedCharacterNum + 1);
  Util::SetAlpha(_startCover, 0);
  _startCover->SetActive(true);
  StartRoutine(GameStartRoutine());
}

Routine MainSceneGameManager::GameStartRoutine() {
  // The hero type's name doubles as the scene's name, while its number picks the narration: type 3
  // plays narr_main_03.
  const std::string scene(EnumName(EcurrentHeroType));
  PlayNarration(fmt::format("narr_main_{:02}", static_cast<int>(EcurrentHeroType)));
  // A show-off that is already running is left to play on.
  if (_ring[CenterIndex()].skeleton->IsPlaying(ELobbyAnimation::Idle)) ChangeAnimation();
  co_await Wait(NAME_TIME);

  // Loading begins two seconds after the press, behind the narration, and has the preload and fade
  // times, two seconds more, before the scene is entered.
  SceneController::instance().LoadSceneReady(scene);
  co_await Wait(PRELOAD_TIME);
  Util::GetInstance().FadeOut(FADE_TIME);
  co_await Wait(FADE_TIME);

  SoundManager::Instance().StopAll();
  // Bound to the scene controller and capturing nothing, since this component belongs to the scene
  // being left.
  EnterHeroScene(scene, {&SceneController::instance(), [] { LoadCompleteScene(); }});
}

// Gives back the buttons that GameStart switched off.
void MainSceneGameManager::LoadCompleteScene() { CustomButton::isEnable = true; }
