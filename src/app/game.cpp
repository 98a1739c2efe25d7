/*
 * Fills the process-wide state that scenes read: component types, settings, the addresses that may
 * be opened, the language test and the plug-in host. These statics outlive a Game, so the
 * constructor resets them for the next.
 */
#include "app/game.h"

#include "app/components.h"
#include "core/shell_state.h"
#include "core/util.h"
#include "engine/platform/application.h"
#include "modules/common/language.h"
#include "toolkit/widgets/custom_button.h"

Game::Game(Settings settings) {
  RegisterGameComponents();
  Settings::Current() = std::move(settings);
  for (const Settings::Pages* pages : {&Settings::Current().koreanPages, &Settings::Current().englishPages}) {
    for (const std::string& page : {pages->service, pages->privacy}) Application::AllowUrl(page);
  }
  Dravo::Module::Core::LanguageProvider::IsKorean = [] { return Util::GetInstance().IsKorean; };
  Interop::SetHost(&_plugin);

  CarouselState::ResetCarousel();
  MainSceneState::ResetMainScene();
  CustomButton::SetEnable(true);
}

// The host is a member of this object, so its pointer must not outlast it.
Game::~Game() { Interop::SetHost(nullptr); }
