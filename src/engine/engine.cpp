/*
 * Builds the engine's parts in order, plays them frame by frame and takes them down again. Much of
 * the state lies behind free functions rather than in the Engine, so the constructor resets it and
 * the destructor clears it for the next one.
 */
#include "engine/engine.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/components.h"
#include "engine/input/input_frame.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/resources/index.h"
#include "engine/routine/running_routine.h"
#include "engine/scene/records.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/pointer_dispatch.h"

Engine::Engine(const EngineOptions& options) {
  Resources::Open(options.resourceFolder);
  Application::Open(options);
  Preferences::Open(options.playerDataFolder);
  RegisterEngineComponents();
  Clock::Reset();
  Input::Reset();
  Ui::Reset();
  Random::Seed(options.seed);
  SceneLoader::Reset(options.loadInBackground);
  _physics = std::make_unique<PhysicsWorld>();
  _world = std::make_unique<World>();
}

// Both members outlive this body, so the world is unloaded while physics still exists. After it
// `_world` goes before `_physics`, being declared later.
Engine::~Engine() {
  SceneLoader::Reset(false);
  _world->Unload(true);
  Routines::Clear();
  ActiveTweens::Clear();
  ForgetRecords();
  ForgetLoadedSprites();
  SkeletonData::ClearCache();
  Preferences::Save();  // also the last try of one that failed
}

void Engine::Step() {
  Clock::BeginFrame();
  SceneLoader::Update();
  Input::BeginFrame();
  Ui::DispatchPointer();
  _physics->pointer.Update();

  // Runs no step in some frames: at scale 1, six frames last 0.1 s and hold five steps. At scale 0
  // no time is added and none run.
  while (Clock::NextFixedStep()) {
    _world->FixedUpdate();
    _physics->Step();
  }

  _world->StartNewComponents();
  _world->Update();
  ActiveTweens::Update();
  Routines::Update();
  _world->LateUpdate();
  _world->DestroyDoomed();
  Preferences::SaveChanges();
}
