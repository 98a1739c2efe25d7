#pragma once

// The members' names are data: they name scenes, resource folders, tags and table columns.

namespace Constants {

inline constexpr int SPRITE_PIXELS_PER_UNIT = 1;

}  // namespace Constants

// Each member also names its hero's scene.
enum class EheroType {
  SuperNuvaki = 1,
  HulkBlimo,
  SpiderWenzi,
  ThorTavo,
  BatMan,
  CaptainSurri,
  IronNuvaki,
  IcePrincessWenzi,
  SherlockGumo,
  RainbowSurri,
};

inline constexpr int HERO_COUNT = static_cast<int>(EheroType::RainbowSurri);

// The first and the second folder of a resource path.
enum class EFolderRootType { Images, Skeletons, Templates, DataAssets };
enum class EFolderLeafType { Common, Character, Effect, Etc, Game };

// What the resource factory can make.
enum class EObjectType { Template, Skeleton, Sprite, Image, SpriteMask };

// An object's role in contacts.
enum class ETag {
  Untagged,
  NotMasking,
  SuccessSun,
  BigSuccessSun,
  FailSun,
  Obstacle,
  Enemy,
  RotateEnemy,
  PassCheck,
  SuperGoblin,
  Cloud,
  Collect,
  Wrong,
  BoostItem,
  SuperItem,
  TouchAreaItem,
  EnemyNormalLaiser,
  HitLaiser,
  EnemyMissile,
  ActorAttack,
  FeverMode,
  Laiser,
  Actor,
  EnemyBullet,
  ActorBullet,
  TouchArea,
};

// Columns of the popup text table.
enum class POPUP_TEXT { Setting = 3, ReturnMainScene, ExitGame, InternetFail, Update };

// The first row of each button word in the table's column "COMMON".
enum class POPUP_COMMON { YES = 0, NO = 2, Confirm = 4 };
