#pragma once

#include <string_view>

#include "engine/prelude.h"

// Small things that games do with their props and effects.

// A copy of Templates/Game/<name>, switched on.
Ref<Node> MakeProp(std::string_view name, Ref<Node> parent, Vec2 position = {});

// Switches an effect's node on and plays its clip "1" from the setup pose.
Playback PlayOnce(NodeArg effect);

void SwitchOffChildren(NodeArg parent);

// For a thing whose children are its looks: switches one off and another on.
void ShowInstead(NodeArg thing, int shown, int next);
