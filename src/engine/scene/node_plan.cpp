/*
 * Flattens scene and template data into a tree of plans. Apply first lays down the template that
 * "use" names, then goes through the description's own entries, so these win over the template's.
 * Keys it does not know are looked up as component types in a registry that RegisterComponent
 * fills.
 */
#include "engine/scene/node_plan.h"

#include "engine/resources/resources.h"

namespace {

constexpr int MAX_USE_DEPTH = 64;

std::map<std::string_view, const ComponentType*>& KnownTypes() {
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

const ComponentType* TypeNamed(const std::string& name, const Data& where) {
  const auto known = KnownTypes().find(name);
  if (known == KnownTypes().end()) where.Fail("there is no component or node value " + name);
  return known->second;
}

}  // namespace

void RegisterComponent(const ComponentType& type) { KnownTypes()[type.name] = &type; }

void NodePlan::Apply(const Data& description, int depth) {
  if (const Data* use = description.Find("use")) {
    const std::string& path = use->AsText();
    const Data& placed = DocumentNamed(*use);
    // Children and overrides pass the depth on, so a template that places itself further down is
    // caught too: depths 0 to 64 pass, 65 fails.
    if (depth > MAX_USE_DEPTH) use->Fail(path + " uses itself");
    // Set before the template is applied, so a "use" nested inside it does not rename the node.
    if (name.empty()) name = path.substr(path.rfind('/') + 1);
    Apply(placed, depth + 1);
  }
  for (const Data& entry : description.Entries()) {
    const std::string& key = entry.Key();
    if (key == "name") {
      name = entry.AsText();
    } else if (key == "tag") {
      tag = entry.AsText();
    } else if (key == "position") {
      position = entry.AsVec2();
    } else if (key == "scale") {
      scale = entry.AsVec2();
    } else if (key == "rotation") {
      rotation = entry.AsFloat();
    } else if (key == "active") {
      active = entry.AsBool();
    } else if (key == "children") {
      for (const Data& child : entry.Items()) children.emplace_back().Apply(child, depth);
    } else if (key == "readAhead") {
      for (const Data& path : entry.Items()) readAhead.push_back(&path);
    } else if (key == "override") {
      // Finds only children that the plan holds by now, from the template or from an earlier
      // "children" entry.
      for (const Data& change : entry.Entries()) Descendant(change.Key(), change).Apply(change, depth);
    } else if (key != "use") {
      ApplyComponent(entry);
    }
  }
}

const Data& NodePlan::DocumentNamed(const Data& path) {
  if (!Resources::HasDocument(path.AsText())) path.Fail("there is no file " + path.AsText());
  return Resources::Document(path.AsText());
}

void NodePlan::ApplyComponent(const Data& entry) {
  const ComponentType* type = TypeNamed(entry.Key(), entry);
  // A further entry for the same type adds its fields behind the earlier ones, and leaves
  // "enabled" as it was unless it sets it.
  auto component = std::ranges::find(components, type, &ComponentPlan::type);
  if (component == components.end()) component = components.insert(component, {type});
  component->where = &entry;
  for (const Data& field : entry.Entries()) {
    if (field.Key() == "enabled") {
      component->enabled = field.AsBool();
    } else if (field.Key() == "class") {
      component->type = TypeNamed(field.AsText(), field);
    } else {
      component->fields.push_back(&field);
    }
  }
}

// Searches level by level below this plan, so the nearest match wins and a path may skip levels:
// "Arm/Hand" finds the nearest Arm, then the nearest Hand anywhere below it. Two matches on one
// level are a mistake.
NodePlan& NodePlan::Descendant(std::string_view path, const Data& where) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (std::vector<NodePlan*> level{this}; !level.empty();) {
    std::vector<NodePlan*> below;
    NodePlan* match = nullptr;
    for (NodePlan* plan : level) {
      for (NodePlan& child : plan->children) {
        below.push_back(&child);
        if (child.name == first && std::exchange(match, &child))
          where.Fail(fmt::format("two nodes are named {}", first));
      }
    }
    if (match) return slash == std::string_view::npos ? *match : match->Descendant(path.substr(slash + 1), where);
    level = std::move(below);
  }
  where.Fail(fmt::format("there is no node {} to override", first));
}
