/*
 * Builds a resource path from two enum names and a leaf name, then loads a bare resource from it
 * or makes a node that carries it. CreateObject leaves the choice of component to MakeObject and
 * afterwards places the result under its parent. Pictures inside nodes and bare sprites share one
 * guarded load, while skeletons, templates and textures are loaded directly, so their failures
 * reach the caller.
 */
#include "toolkit/objects/create_factory.h"

#include "engine/render/sprite_mask.h"

namespace {

// The pointer is assigned only when the load succeeds, so a failed one yields null and MakeObject
// still finishes its node.
SpritePtr LoadOrReport(const std::string& path) {
  SpritePtr sprite;
  RunGuarded(nullptr, [&] { sprite = Sprite::Load(path); });
  return sprite;
}

Ref<Node> MakeObject(EObjectType type, const std::string& path, std::string_view name, int sortingOrder) {
  // A template is instantiated whole, so the name and sorting order are not applied to it.
  if (type == EObjectType::Template) return Node::Instantiate(path);

  // Loaded before the node is made, so that a throw leaves no empty node in the scene.
  const SkeletonDataPtr figure = type == EObjectType::Skeleton ? SkeletonData::Load(path) : nullptr;
  const Ref<Node> node = Node::Create(std::string(name));
  if (figure) {
    const Ref<SkeletonAnimation> skeleton = node->Add<SkeletonAnimation>();
    skeleton->SetData(figure);
    skeleton->order = sortingOrder;
  } else if (type == EObjectType::Sprite) {
    const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
    renderer->sprite = LoadOrReport(path);
    renderer->order = sortingOrder;
  } else if (type == EObjectType::Image) {
    node->Add<Image>()->sprite = LoadOrReport(path);
  } else {
    node->Add<SpriteMask>()->sprite = LoadOrReport(path);
  }
  return node;
}

}  // namespace

Ref<Node> CreateFactory::CreateObject(EObjectType objectType, EFolderRootType rootType, EFolderLeafType leafType,
                                      std::string_view name, const Placement& placement) {
  const std::string path = PathOf(rootType, leafType, name);
  const Ref<Node> node = MakeObject(objectType, path, name, placement.sortingOrder);
  // Without a parent, the position in the placement is ignored too.
  if (placement.parent) {
    node->SetParent(placement.parent, Node::Keep::Local);
    node->SetPosition(placement.position);
    node->SetScale(1);
  }
  Log::Info("{}", path);
  return node;
}

Ref<SkeletonAnimation> CreateFactory::CreateSkeletonAnimation(EFolderRootType rootType, EFolderLeafType leafType,
                                                              std::string_view name) {
  return CreateObject(EObjectType::Skeleton, rootType, leafType, name)->Get<SkeletonAnimation>();
}

SpritePtr CreateFactory::CreateSprite(EFolderRootType rootType, EFolderLeafType leafType, std::string_view name) {
  return LoadOrReport(PathOf(rootType, leafType, name));
}

TexturePtr CreateFactory::CreateTexture(EFolderRootType rootType, EFolderLeafType leafType, std::string_view name) {
  return Texture::Load(PathOf(rootType, leafType, name));
}

std::string CreateFactory::PathOf(EFolderRootType rootType, EFolderLeafType leafType, std::string_view name) {
  return fmt::format("{}/{}/{}", EnumName(rootType), EnumName(leafType), name);
}
