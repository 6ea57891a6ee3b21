/*
 * Runs one coroutine at start that, on a tablet, measures the canvas, waits for the hand resizer
 * and then awaits the layout steps in turn. The steps share state: the available width feeds the
 * hands, rows and side columns, and the scale left on the button row feeds the experience display.
 * A step whose required references are missing ends early and changes nothing. Several sizes and
 * scales are multiplied in place, so the sequence must run once per scene.
 */
#include "poker/round/poker_tablet_layout_manager.h"

#include "engine/canvas_scaler.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "poker/round/dynamic_hand_resizer.h"
#include "shell/aspect_ratio_detector.h"

namespace {

// Moves an object under a new parent; its local position, scale and rotation stay.
void MoveUnder(engine::RectTransform& item, engine::RectTransform& target) {
  item.Object().SetParent(&target.Object());
}

// Ends the steps that write sizes: layout settles at the end of the frame, and the extra frame
// keeps the next step from reading old values.
engine::Routine LayoutPassThenFrame() {
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
}

}  // namespace

void PokerTabletLayoutManager::Start() { StartRoutine(Adjust(), "PokerTabletLayoutManager"); }

engine::Routine PokerTabletLayoutManager::Adjust() {
  co_await engine::EndOfFrame();
  // A phone leaves here, so adjustmentComplete stays false there.
  if (!AspectRatioDetector::IsTablet()) co_return;
  // Without a scaler both widths keep their 1080 defaults. With one, a 1440 wide canvas and 32 on
  // each side leave 1376.
  if (const auto* scaler = GetComponent<engine::CanvasScaler>()) {
    referenceScalerWidth = scaler->referenceResolution.x;
    const engine::RectTransform* canvas = Object().Rect();
    const float canvasWidth = canvas ? canvas->Width() : 0.0f;
    availableScreenWidth = canvasWidth - horizontalPadding.x - horizontalPadding.y;
  }
  if (dynamicHandResizer) {
    DynamicHandResizer* resizer = dynamicHandResizer;
    co_await engine::Until([resizer] { return resizer->Initialized(); });
    co_await engine::EndOfFrame();
  }
  // Order matters: the button row must be scaled before the experience display copies its scale,
  // and the side columns come after the rows because their offset is a sum of laid-out heights.
  co_await RescaleHands();
  co_await RescaleBonusFeature();
  co_await RebuildInfoLayout();
  co_await RebuildButtonLayout();
  co_await RebuildXPDisplayLayout();
  co_await RebuildFooterLayout();
  co_await AdjustSideCategories();
  co_await InheritableActions();
  Finish();
}

void PokerTabletLayoutManager::Finish() {
  if (buyButtonTransform && buyButtonTargetTransform) MoveUnder(*buyButtonTransform, *buyButtonTargetTransform);
  // Multiplies the current scale, so a second run would give 2.25 times the original, not 1.5.
  if (denomButtonTransform) denomButtonTransform->SetLocalScale(denomButtonTransform->LocalScale() * DenomButtonScale);
  if (optionsOverlayObject) optionsOverlayObject->SetActive(false);
  adjustmentComplete = true;
}

engine::Routine PokerTabletLayoutManager::RescaleHands() {
  if (!sideCatLeftTransform || !sideCatRightTransform || !mainHandWidthReferenceTransform ||
      handGroupLayoutElements.empty() || handChildLayoutElements.empty())
    co_return;
  const float handWidth = mainHandWidthReferenceTransform->Width();
  if (handWidth <= 0.0f) co_return;
  // The padding comes off here although the available width has already lost it.
  const float factor = (availableScreenWidth - sideCatLeftTransform->Width() - sideCatRightTransform->Width() -
                        horizontalPadding.x - horizontalPadding.y) /
                       handWidth;
  // A factor of 1.2 takes a row from 150 to 180 high and a card from 100 to 120 wide. The
  // preferred size is overwritten with the new minimum, so its earlier value is lost.
  for (engine::LayoutElement* row : handGroupLayoutElements) {
    if (!row) continue;
    row->minHeight *= factor;
    row->preferredHeight = row->minHeight;
  }
  for (engine::LayoutElement* card : handChildLayoutElements) {
    if (!card) continue;
    card->minWidth *= factor;
    card->preferredWidth = card->minWidth;
  }
  co_await LayoutPassThenFrame();
}

engine::Routine PokerTabletLayoutManager::RescaleBonusFeature() { co_await engine::NextFrame(); }

engine::Routine PokerTabletLayoutManager::InheritableActions() { co_await engine::NextFrame(); }

engine::Routine PokerTabletLayoutManager::RebuildInfoLayout() {
  co_await RebuildRow(infoSourceLayoutObject, infoContainerTransforms, infoTargetTransform, infoRowLayoutElement,
                      InfoRowHeight);
}

engine::Routine PokerTabletLayoutManager::RebuildFooterLayout() {
  co_await RebuildRow(footerSourceLayoutObject, footerObjectTransforms, footerTargetTransform,
                      footerRowLayoutElement, FooterRowHeight);
}

// rowHeight comes in as a fallback: a last item 90 high replaces the 72 passed for the information
// row, while a null last entry leaves 72. The items are held by reference, so the vector must
// outlive the coroutine, as the members do.
engine::Routine PokerTabletLayoutManager::RebuildRow(engine::SceneObject* source,
                                                     const std::vector<engine::RectTransform*>& items,
                                                     engine::RectTransform* target,
                                                     engine::LayoutElement* rowElement, float rowHeight) {
  if (!source || items.empty() || !target || !rowElement) co_return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::RectTransform* item = items[i];
    if (!item) continue;
    if (i + 1 == items.size()) {
      rowHeight = item->Height();
      source->SetActive(false);
    }
    MoveUnder(*item, *target);
  }
  co_await engine::EndOfFrame();
  target->SetSizeDelta({availableScreenWidth, target->SizeDelta().y});
  rowElement->minHeight = rowHeight;
  co_await LayoutPassThenFrame();
}

engine::Routine PokerTabletLayoutManager::RebuildButtonLayout() {
  if (buttonContainerTransforms.empty() || !buttonTargetTransform || !buttonRowLayoutElement) co_return;
  float rowHeight = ButtonRowHeight;
  for (std::size_t i = 0; i < buttonContainerTransforms.size(); ++i) {
    engine::RectTransform* group = buttonContainerTransforms[i];
    if (!group) continue;
    // Both the height and the parent must be taken before the move; afterwards Parent() would be
    // the target row, and the row itself would be switched off.
    if (i + 1 == buttonContainerTransforms.size()) {
      rowHeight = group->Height();
      // The phone button panel that held the groups.
      if (engine::SceneObject* panel = group->Object().Parent()) panel->SetActive(false);
    }
    MoveUnder(*group, *buttonTargetTransform);
  }
  co_await engine::EndOfFrame();
  const float rowWidth = buttonTargetTransform->Width();
  // An available 1376 over a row 1075 wide gives 1.28, so a 115 high group reserves 147.2. A row
  // without width keeps its scale.
  const float scale = rowWidth > 0.0f ? availableScreenWidth / rowWidth : 1.0f;
  buttonTargetTransform->SetLocalScale(buttonTargetTransform->LocalScale() * scale);
  buttonRowLayoutElement->minHeight = scale * rowHeight;
  co_await LayoutPassThenFrame();
}

engine::Routine PokerTabletLayoutManager::RebuildXPDisplayLayout() {
  if (!buttonTargetTransform || !altXPDisplayContainerLayoutElement || !altXPDisplayContainerTransform ||
      !altXPDisplayTransform)
    co_return;
  engine::LayoutElement& container = *altXPDisplayContainerLayoutElement;
  // With a button scale of 1.28 a 200 wide container becomes 256, and a display 160 wide is then
  // scaled to 1.6 to fill it.
  container.minWidth *= buttonTargetTransform->LocalScale().x;
  container.preferredWidth = container.minWidth;
  const float displayWidth = altXPDisplayTransform->SizeDelta().x;
  if (displayWidth > 0.0f) altXPDisplayTransform->SetLocalScale(engine::Vector3::One() * (container.minWidth / displayWidth));
  altXPDisplayContainerTransform->Object().SetActive(true);
  co_await LayoutPassThenFrame();
}

engine::Routine PokerTabletLayoutManager::AdjustSideCategories() {
  if (sideCatContentOffsetTransforms.empty() || !sideCatLeftTransform || !sideCatRightTransform) co_return;
  co_await engine::EndOfFrame();
  float offset = 0.0f;
  for (const engine::RectTransform* rect : sideCatContentOffsetTransforms)
    if (rect) offset += rect->Height();
  // With 1376 available and a 1080 reference, half is 148: the left column goes to -148 and the
  // right to 148. Each is placed before it is switched on, so it does not show at its old position
  // first.
  const float half = (availableScreenWidth - referenceScalerWidth) * 0.5f;
  sideCatLeftTransform->SetAnchoredPosition({-half, -offset});
  sideCatLeftTransform->Object().SetActive(true);
  sideCatRightTransform->SetAnchoredPosition({half, -offset});
  sideCatRightTransform->Object().SetActive(true);
  co_await LayoutPassThenFrame();
}
