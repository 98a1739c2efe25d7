/*
 * Turns plans, or an existing branch, into live nodes in fixed stages: nodes and components are
 * made first and stay off, then their fields are filled in, and last they are switched on.
 * NodeBuilder carries pairs of component and plan, or of original and copy, from the first stage
 * to the second. Plans must outlive the build, because the first kind of pair points into them.
 */
#include "engine/scene/node_builder.h"

#include "engine/scene/world.h"
#include "engine/skeleton/figure_check.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

constexpr const char* CLONE_SUFFIX = "(Clone)";

Node& ParentOrRoot(Ref<Node> parent) { return parent ? *parent : World::Current().Root(); }

}  // namespace

Ref<Node> Node::Instantiate(std::string_view templatePath, Ref<Node> parent) {
  // For "Templates/Game/Sun" the last slash is at index 14, so the name is "Sun". Without a slash,
  // npos + 1 wraps to 0 and the whole path is the name. A "name" in the template replaces it.
  NodePlan plan{.name = std::string(templatePath.substr(templatePath.rfind('/') + 1))};
  plan.Apply(Resources::Document(templatePath));
  return NodeBuilder::Build({&plan, 1}, ParentOrRoot(parent), CLONE_SUFFIX);
}

Ref<Node> Node::Build(const Data& description, Ref<Node> parent) {
  NodePlan plan;
  plan.Apply(description);
  return NodeBuilder::Build({&plan, 1}, ParentOrRoot(parent));
}

Ref<Node> Node::Clone(Ref<Node> parent) const { return NodeBuilder::Clone(*this, ParentOrRoot(parent)); }

Ref<Node> NodeBuilder::Build(std::span<const NodePlan> plans, Node& parent, std::string_view suffix) {
  NodeBuilder builder;
  std::vector<Node*> roots;
  for (const NodePlan& plan : plans) roots.push_back(&builder.Construct(plan, parent));
  try {
    for (const auto& [component, plan] : builder._planned) {
      // Reading waits until all the planned branches stand, so a field may refer to a node that
      // was constructed later.
      Fields::Of(*component).Read(plan->fields, *plan->where, &component->GetNode());
      if (dynamic_cast<SkeletonAnimation*>(component)) CheckFigureFields(plan->fields);
    }
  } catch (...) {
    // Detach hands back ownership, and dropping the result frees the branch before its components
    // were switched on.
    for (Node* root : roots) root->Detach();
    throw;
  }

  for (Node* root : roots) root->_name += suffix;

  // All are on before the first is created, so that each can find the others.
  std::vector<Component*> switchedOn;
  for (Node* root : roots) root->PropagateActivity(switchedOn);
  for (Component* component : switchedOn) component->Refresh();
  return roots.empty() ? nullptr : roots.back();
}

Node& NodeBuilder::Construct(const NodePlan& plan, Node& parent) {
  Node& node = parent.AddChild(plan.name);
  node._tag = plan.tag;
  node._position = plan.position;
  node._scale = plan.scale;
  node._rotation = WrapDegrees(plan.rotation);
  node._active = plan.active;
  for (const NodePlan::ComponentPlan& componentPlan : plan.components) {
    Component& component = node.Attach(*componentPlan.type);
    component._enabled = componentPlan.enabled;
    _planned.emplace_back(&component, &componentPlan);
  }
  for (const NodePlan& child : plan.children) Construct(child, node);
  return node;
}

Ref<Node> NodeBuilder::Clone(const Node& original, Node& parent) {
  // The copy joins the tree last: its parent may lie inside the original.
  std::unique_ptr<Node> made(new Node);
  Node& copy = *made;
  copy._name = original._name + CLONE_SUFFIX;
  // Set by hand, so that the copy knows its parent before the parent lists it. If copying a field
  // throws, `made` frees the branch and the parent's children are unchanged.
  copy._parent = &parent;
  NodeBuilder builder;
  builder.Copy(original, copy);
  // Runs after Copy has filled the whole map, since a component may refer to a twin made after its
  // own.
  for (const auto& [from, to] : builder._copied) Fields::Of(*to).CopyFrom(Fields::Of(*from), builder._copies);
  parent._children.push_back(std::move(made));
  copy.RefreshActivity();
  return copy;
}

void NodeBuilder::Copy(const Node& original, Node& copy) {
  _copies[&original] = &copy;
  copy._tag = original._tag;
  copy._position = original._position;
  copy._scale = original._scale;
  copy._rotation = original._rotation;
  copy._active = original._active;
  for (const auto& component : original._components) {
    if (component->_destroyed) continue;
    Component& twin = copy.Attach(*component->_type);
    twin._enabled = component->_enabled;
    _copies[component.get()] = &twin;
    _copied.emplace_back(component.get(), &twin);
  }
  for (const auto& child : original._children) {
    if (!child->_destroyed) Copy(*child, copy.AddChild(child->_name));
  }
}
