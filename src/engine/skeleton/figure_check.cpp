/*
 * Checks a figure's skin and clip names against its rig by looking each one up and turning a
 * failed lookup into an error at the field.
 */
#include "engine/skeleton/figure_check.h"

#include "engine/base/fault.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

// Null where the field is absent or empty.
const Data* Named(const std::vector<const Data*>& fields, std::string_view key) {
  const Data* last = nullptr;
  for (const Data* field : fields) {
    if (field->Key() == key) last = field;
  }
  // An empty last field gives null even if an earlier one held a name, so nothing is checked for
  // that key.
  return last && last->Is(Data::Kind::Text) && !last->AsText().empty() ? last : nullptr;
}

template <class Part>
void Require(const Rig& rig, const Part& (Rig::*find)(std::string_view) const, const Data* name) {
  if (!name) return;
  // The lookup's result is dropped; only its throwing counts.
  try {
    (rig.*find)(name->AsText());
  } catch (const EngineError& error) {
    name->Fail(error.what());
  }
}

}  // namespace

void CheckFigureFields(const std::vector<const Data*>& fields) {
  const Data* path = Named(fields, "data");
  if (!path) return;
  const SkeletonDataPtr figure = SkeletonData::Load(path->AsText());
  Require(figure->GetRig(), &Rig::FindSkin, Named(fields, "skin"));
  Require(figure->GetRig(), &Rig::FindClip, Named(fields, "animation"));
}
