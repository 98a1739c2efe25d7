#pragma once

#include "engine/prelude.h"
#include "toolkit/objects/object_pooling.h"

// Wenzi's webs of yarn. A web points straight down at rest. Its child 0 is the ball that flies and
// its child 1 the net that it opens into, and its name tells which of the two it is.
namespace WebShot {

enum class ESpiderKind { Spider, Net };

// Sends a web of the pool to `touch`. Unless something catches it, it then goes back to the pool.
void Fire(Ref<ObjectPooling> pool, Ref<Node> parent, Vec2 muzzle, Vec2 touch, float angle);

bool IsFlying(const Node& node);

// Shows the net in place of the ball, and returns it.
Ref<Node> Open(Node& web);

// Stops a web for good and opens it on `catcher`. Returns the net.
Ref<Node> Catch(Node& web, Node& catcher, Vec2 position = {});

// The same, with the net at a size of its own and at any angle.
void CatchAskew(Node& web, Node& catcher, Vec2 position, Vec2 netScale);

}  // namespace WebShot
