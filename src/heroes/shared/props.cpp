/*
 * Holds small helpers that copy a template, play an effect from its start or switch child nodes on
 * and off.
 */
#include "heroes/shared/props.h"

#include "toolkit/objects/create_factory.h"

Ref<Node> MakeProp(std::string_view name, Ref<Node> parent, Vec2 position) {
  const Ref<Node> prop =
      CreateFactory::CreateObject(EObjectType::Template, EFolderRootType::Templates, EFolderLeafType::Game, name,
                                  {.parent = parent, .position = position});
  prop->SetActive(true);
  return prop;
}

Playback PlayOnce(NodeArg effect) {
  effect->SetActive(true);
  const Ref<SkeletonAnimation> figure = effect->Get<SkeletonAnimation>();
  figure->Reset();
  return figure->Play("1");
}

void SwitchOffChildren(NodeArg parent) {
  for (const Ref<Node>& child : parent->Children()) child->SetActive(false);
}

void ShowInstead(NodeArg thing, int shown, int next) {
  // Switching on comes last, so if both indices are the same the child ends up on.
  thing->Child(shown)->SetActive(false);
  thing->Child(next)->SetActive(true);
}
