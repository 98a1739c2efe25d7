/*
 * Sends webs from the pool to the touched point and turns a caught one into a net fixed to its
 * catcher. The node's name is the state: Fire's tween returns a web that nothing stops, and Catch
 * ends that tween.
 */
#include "heroes/spider_wenzi/web_shot.h"

#include "heroes/shared/props.h"

namespace WebShot {
namespace {

enum EChild { BallChild, NetChild };

constexpr float FLIGHT_TIME = 0.25f;

}  // namespace

void Fire(Ref<ObjectPooling> pool, Ref<Node> parent, Vec2 muzzle, Vec2 touch, float angle) {
  const Ref<Node> web = pool->GetObject(parent);
  web->SetScale(1);
  web->SetPosition(muzzle);
  web->SetRotation(-angle);
  Tween(web).Move(touch, FLIGHT_TIME).OnComplete(pool, [pool, web] { pool->ReturnObject(web); });
}

bool IsFlying(const Node& node) { return node.NameContains(EnumName(ESpiderKind::Spider)); }

Ref<Node> Open(Node& web) {
  ShowInstead(web, BallChild, NetChild);
  return web.Child(NetChild);
}

Ref<Node> Catch(Node& web, Node& catcher, Vec2 position) {
  // Without the new name IsFlying would still hold, and the same web could count as a hit again.
  web.SetName(std::string(EnumName(ESpiderKind::Net)));
  Tweens::Kill(web);
  web.SetParent(catcher);
  web.SetPosition(position);
  return Open(web);
}

void CatchAskew(Node& web, Node& catcher, Vec2 position, Vec2 netScale) {
  const Ref<Node> net = Catch(web, catcher, position);
  net->SetScale(netScale);
  net->SetRotation(static_cast<float>(Random::Range(0, 180)));
}

}  // namespace WebShot
