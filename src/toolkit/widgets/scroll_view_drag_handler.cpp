/*
 * Looks the scroll view up at each drag and stays silent unless it is vertical.
 */
#include "toolkit/widgets/scroll_view_drag_handler.h"

#include "engine/ui/scroll_view.h"
#include "modules/sound/sound_manager.h"

void ScrollViewDragHandler::OnBeginDrag() {
  if (GetNode().Get<ScrollView>()->vertical) SoundManager::Instance().PlayEffectByKey("eff_game1_up");
}
