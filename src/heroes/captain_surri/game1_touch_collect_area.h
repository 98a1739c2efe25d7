#pragma once

#include "engine/prelude.h"

// The sight that marks where Surri's shot meets the ring. It lights up while a rider is in it.
// Its node also carries the Particles that mark a hit.
class CaptainSurri_TouchCollectArea final : public Component {
 public:
  enum ECollectButton { Normal, CollectArea };  // its children

  static inline Ref<Node> touchCollectAreaTransform;

 private:
  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  Routine CoCollectAreaBounceAction();
  void Highlight(Node& rider, bool isInside);
};
