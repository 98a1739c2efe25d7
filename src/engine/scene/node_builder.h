#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/node_plan.h"

// Makes whole branches. No component gets a step before all of them have their fields.
class NodeBuilder {
 public:
  // Returns the last of the new nodes. If this throws, none of them is left. Their names get
  // the suffix after the references to them have been looked up.
  static Ref<Node> Build(std::span<const NodePlan> plans, Node& parent, std::string_view suffix = "");
  static Ref<Node> Clone(const Node& original, Node& parent);

 private:
  Node& Construct(const NodePlan& plan, Node& parent);
  void Copy(const Node& original, Node& copy);

  std::vector<std::pair<Component*, const NodePlan::ComponentPlan*>> _planned;
  std::vector<std::pair<Component*, Component*>> _copied;  // original, copy
  CloneMap _copies;
};
