/*
 * Shows a sprite from cloudList, then scales the node back and forth without end, at a slightly
 * random size and pace.
 */
#include "toolkit/effects/cloud.h"

void Cloud::Describe(Fields& fields) { fields.Required("cloudList", cloudList); }

void Cloud::OnStart() {
  GetNode().Get<SpriteRenderer>()->sprite = cloudList.at(Random::Range(0, 2));
  const float size = Random::Range(0.9f, 1.05f);
  const float breathTime = Random::Range(1.25f, 1.5f);
  Tween(this).Scale(size, breathTime).With(Ease::InBounce).Loops(FOREVER, LoopType::Yoyo);
}
