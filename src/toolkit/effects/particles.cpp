/*
 * Each start runs a routine that puts a hidden template sprite on the touch point and clones it
 * once for each particle. ParticleStyle supplies the motion, and ShortLived removes the clone
 * after the time that the launch function returns. The Animation type makes no clones: it shows
 * the template itself and swaps its sprite frame by frame. The template is kept between runs and
 * has to be invisible at rest, since clones are made from it.
 */
#include "toolkit/effects/particles.h"

#include "toolkit/effects/particle_styles.h"
#include "toolkit/effects/short_lived.h"
#include "toolkit/objects/create_factory.h"

void Particles::Describe(Fields& fields) {
  fields.Optional("_type", settings.type);
  fields.Optional("_imageName", settings.imageName);
  fields.Optional("_moveDistance", settings.moveDistance);
  fields.Optional("_scale", settings.scale);
  fields.Optional("_count", settings.count);
  fields.Optional("_fadeTime", settings.fadeTime);
  fields.Optional("_isRandom", settings.isRandom);
  fields.Optional("SORTING_ORDER", _sortingOrder);
  fields.Optional("_animationDelayTime", _animationDelayTime);
  fields.Optional("_parentTransform", _parentTransform);
}

Particles& Particles::CreateParticle(Settings particle) {
  settings = std::move(particle);
  return *this;
}

void Particles::StartAction(Vec2 touchPos) { StartRoutine(CoPlayEffect(touchPos)); }

void Particles::StartActionAt(NodeArg node) { StartAction(ParticleParent().ToLocal(node->WorldPosition())); }

void Particles::OnDisable() {
  // Switching off in mid-animation would otherwise leave the last frame showing.
  if (_templateObject) _templateObject->color.a = 0;
}

Routine Particles::CoPlayEffect(Vec2 touchPos) {
  PlaceTemplate(touchPos);
  if (settings.type == EType::Animation) {
    co_await CoPlayFrames();
    co_return;
  }
  const ParticleStyle style = ParticleStyle::Of(settings);
  // A fan has only YOYO_FIXED_COUNT places, so a count of 8 launches 5; the other styles take the
  // count as it is.
  const int count = style.isFan ? std::min(settings.count, YOYO_FIXED_COUNT) : settings.count;
  // The template is tested again on each pass, as it can disappear during a wait.
  for (int index = 0; index < count && _templateObject; ++index) {
    Node& original = _templateObject->GetNode();
    Node& particle = *original.Clone(original.Parent());
    if (style.isStacked) particle.Get<SpriteRenderer>()->order = _sortingOrder + index;
    particle.Add<ShortLived>()->LiveFor(style.launch(settings, particle, index));
    if (style.spacing > 0) co_await Wait(style.spacing);
  }
}

Routine Particles::CoPlayFrames() {
  for (int frame = 0; frame < settings.count && _templateObject; ++frame) {
    _templateObject->color.a = 1;
    _templateObject->sprite = CreateFactory::CreateSprite(EFolderRootType::Images, EFolderLeafType::Effect,
                                                          settings.imageName + std::to_string(frame));
    co_await Wait(_animationDelayTime);
  }
  if (_templateObject) _templateObject->color.a = 0;
}

void Particles::PlaceTemplate(Vec2 touchPos) {
  if (!_templateObject || _templateObject->GetNode().IsDestroyed()) {
    const std::string name = settings.imageName + (settings.type == EType::Animation ? "0" : "");
    _templateObject = CreateFactory::CreateObject(EObjectType::Sprite, EFolderRootType::Images, EFolderLeafType::Effect,
                                                  name, {.parent = GetNode(), .sortingOrder = _sortingOrder})
                          ->Get<SpriteRenderer>();
    _templateObject->color.a = 0;
  }
  Node& original = _templateObject->GetNode();
  // The parent transform may have changed since the last run. The move comes before SetPosition,
  // because touchPos is in the new parent's space.
  if (original.Parent() != &ParticleParent()) original.SetParent(ParticleParent(), Node::Keep::Local);
  original.SetPosition(touchPos);
}
