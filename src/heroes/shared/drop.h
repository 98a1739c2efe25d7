#pragma once

#include "core/shell_state.h"
#include "engine/ui/pointer_handler.h"

// A piece that is let go over a control, or under the popup, goes back to its place wherever it is.
inline bool IsDropBlocked() { return MainSceneState::isPopupState || Ui::IsPointerOverControl(); }
