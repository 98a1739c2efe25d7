#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/data.h"
#include "engine/scene/component.h"

// A node's description with every `use` and `override` worked in. It points into the data that it
// was made from, and making one touches no scene, so it can be done in the background.
struct NodePlan {
  struct ComponentPlan {
    const ComponentType* type;
    const Data* where;
    std::vector<const Data*> fields;
    bool enabled = true;
  };

  // Lays a description over what the plan holds already.
  void Apply(const Data& description, int depth = 0);

  // The file that a path in the data names; a missing one is a mistake at the path's line.
  static const Data& DocumentNamed(const Data& path);

  std::string name;
  std::string tag = "Untagged";
  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  bool active = true;
  std::vector<ComponentPlan> components;
  std::vector<NodePlan> children;
  // Templates that a scene places later, named in its file so that their figures are read with it.
  std::vector<const Data*> readAhead;

 private:
  void ApplyComponent(const Data& entry);
  NodePlan& Descendant(std::string_view path, const Data& where);
};
