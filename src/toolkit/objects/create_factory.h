#pragma once

#include "core/constants.h"
#include "engine/prelude.h"

// Where a made object goes.
struct Placement {
  Ref<Node> parent;  // without one it stays as it was made, at the top of the scene
  int sortingOrder = 0;
  Vec2 position{};
};

// Turns "<root>/<leaf>/<name>" into a resource or a new node. A missing picture is a fault that
// leaves the object without one; any other missing resource throws.
class CreateFactory {
 public:
  static Ref<Node> CreateObject(EObjectType objectType, EFolderRootType rootType, EFolderLeafType leafType,
                                std::string_view name, const Placement& placement = {});
  static Ref<SkeletonAnimation> CreateSkeletonAnimation(EFolderRootType rootType, EFolderLeafType leafType,
                                                        std::string_view name);
  static SpritePtr CreateSprite(EFolderRootType rootType, EFolderLeafType leafType, std::string_view name);
  static TexturePtr CreateTexture(EFolderRootType rootType, EFolderLeafType leafType, std::string_view name);

  template <class Record>
  static std::shared_ptr<Record> CreateDataAsset(EFolderRootType rootType, EFolderLeafType leafType,
                                                 std::string_view name) {
    return LoadRecord<Record>(PathOf(rootType, leafType, name));
  }

 private:
  static std::string PathOf(EFolderRootType rootType, EFolderLeafType leafType, std::string_view name);
};
