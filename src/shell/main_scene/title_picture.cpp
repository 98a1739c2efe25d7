/*
 * Plays the title as one timed routine, or brings the scene in at once. After a language change
 * IsDue stays true until SplashImage clears _languageChanged at its end.
 */
#include "shell/main_scene/title_picture.h"

#include "core/sound_cues.h"
#include "core/util.h"
#include "engine/prelude.h"

void TitlePicture::Describe(Fields& fields) { fields.Required("frontPanel", frontPanel); }

void TitlePicture::OpenScene() {
  if (IsDue()) {
    _firstStarted = true;
    StartRoutine(SplashImage());
  } else {
    Util::GetInstance().FadeIn(0);
  }
}

Routine TitlePicture::SplashImage() {
  Util& util = Util::GetInstance();
  StopMusic();
  const Ref<Node> IntroImg =
      Node::Instantiate(util.IsKorean ? "Templates/Etc/IntroImgKor" : "Templates/Etc/IntroImgEng", frontPanel);
  util.FadeIn(FADE_TIME);
  co_await Wait(FADE_TIME);

  PlayNarration("narr_main_title");
  co_await Wait(HOLD_TIME);
  util.FadeOut(FADE_TIME);
  co_await Wait(FADE_TIME);

  // No wait lies between these two lines, so the picture does not linger over the revealed scene.
  util.FadeIn(0);
  IntroImg->SetActive(false);
  _languageChanged = false;
  _touchDragBlock = false;
}
