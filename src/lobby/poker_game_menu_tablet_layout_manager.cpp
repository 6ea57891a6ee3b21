/*
 * Fits the button rows of the poker menu to tablet screens in one pass after start. The upper
 * row's width, when it can be read, replaces the preset referenceWidth, and the factor found from
 * the lower row is applied to both rows.
 */
#include "lobby/poker_game_menu_tablet_layout_manager.h"

#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "shell/aspect_ratio_detector.h"

void PokerGameMenuTabletLayoutManager::Start() { StartRoutine(LayoutOnTablet()); }

engine::Routine PokerGameMenuTabletLayoutManager::LayoutOnTablet() {
  co_await engine::EndOfFrame();
  if (!AspectRatioDetector::IsTablet()) co_return;
  if (upperButtonsLayoutElement)
    if (const engine::RectTransform* rect = upperButtonsLayoutElement->Object().Rect()) referenceWidth = rect->Width();
  co_await RebuildButtonLayout();
}

engine::Routine PokerGameMenuTabletLayoutManager::RebuildButtonLayout() {
  if (lowerButtonsContainerTransform && coinSaleContainerObject && tournamentContainerObject) {
    engine::SceneObject& lower = lowerButtonsContainerTransform->Object();
    tournamentContainerObject->SetParent(&lower);
    coinSaleContainerObject->SetParent(&lower);
    coinSaleContainerObject->SetAsFirstSibling();
    // The moved buttons change the row's width, which is up to date only after another layout
    // pass.
    co_await engine::EndOfFrame();
  }
  float scale = 1;
  if (lowerButtonsContainerTransform) {
    const float width = lowerButtonsContainerTransform->Width();
    // A row not laid out yet has no width to scale from.
    if (width > 0) scale = referenceWidth / width;
    // A lower row 1210 wide against a reference of 968 gives a scale of 0.8.
    lowerButtonsContainerTransform->SetLocalScale({scale, scale, scale});
  }
  // The minimum height is scaled along with the row: 100 becomes 80 at 0.8. It multiplies the
  // current value, so each further call scales again.
  if (lowerButtonsLayoutElement) lowerButtonsLayoutElement->minHeight *= scale;
  if (upperButtonsContainerTransform) upperButtonsContainerTransform->SetLocalScale({scale, scale, scale});
  if (upperButtonsLayoutElement) upperButtonsLayoutElement->minHeight *= scale;
}
