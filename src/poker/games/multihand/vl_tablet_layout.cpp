/*
 * Rearranges the hand screens for a tablet in coroutine steps that change sizes and then wait for
 * the layout to catch up. The shared steps scale the hands, widen the feature strip and stretch
 * the background; the five-hand and ten-hand versions run the shared background step first and
 * then add their own. The ten-hand version moves the hand groups out of the phone content into
 * tablet rows, and switches from one content to the other at the end. Each step gives up quietly
 * when a transform it needs is not set.
 */
#include "poker/games/multihand/vl_tablet_layout.h"

#include <string>

#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "poker/round/dynamic_hand_resizer.h"

namespace {

// Lets the current frame finish and then waits for the next, so that whatever follows sees sizes
// the layout has worked out from the new values.
engine::Routine LayoutPassThenFrame() {
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
}

// Anchors and pivot move to the same side, so a later change of width grows the rectangle away
// from that edge. Vertical values are kept.
void SetHorizontalAnchor(engine::RectTransform& rect, float side) {
  rect.SetAnchorMin({side, rect.AnchorMin().y});
  rect.SetAnchorMax({side, rect.AnchorMax().y});
  rect.SetPivot({side, rect.Pivot().y});
}

}  // namespace

engine::Routine VLPokerTabletLayoutManager::RescaleHands() {
  if (!mainHandWidthReferenceTransform || handGroupLayoutElements.empty() || handChildLayoutElements.empty()) co_return;
  const float width = mainHandWidthReferenceTransform->Width();
  if (width <= 0.0f) co_return;
  const float scale = (availableScreenWidth - horizontalPadding.x - horizontalPadding.y) / width;
  for (engine::LayoutElement* group : handGroupLayoutElements) {
    if (!group) continue;
    // The minimum is scaled in place, so running this step again would scale the height a second
    // time.
    group->minHeight *= scale;
    group->preferredHeight = group->minHeight;
  }
  for (engine::LayoutElement* child : handChildLayoutElements) {
    if (!child) continue;
    child->minWidth *= scale;
    child->preferredWidth = child->minWidth;
  }
  co_await LayoutPassThenFrame();
}

engine::Routine VLPokerTabletLayoutManager::RescaleBonusFeature() {
  if (!featureContentTransform) co_return;
  featureContentTransform->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, availableScreenWidth);
  co_await LayoutPassThenFrame();
}

engine::Routine VLPokerTabletLayoutManager::InheritableActions() {
  if (!slicedBackgroundTransform) co_return;
  slicedBackgroundTransform->SetOffsetMin({-16.0f, slicedBackgroundTransform->OffsetMin().y / 2});
  slicedBackgroundTransform->SetOffsetMax({16.0f, 16.0f});
  co_await engine::NextFrame();
}

engine::Routine VLPokerFiveHandTabletLayoutController::InheritableActions() {
  co_await VLPokerTabletLayoutManager::InheritableActions();
  if (!dynamicHandResizer || !brandingLayoutElement) co_return;
  brandingLayoutElement->minWidth = brandingLayoutElement->preferredWidth = 0;
  brandingLayoutElement->minHeight = brandingLayoutElement->preferredHeight = 0;
  brandingLayoutElement->flexibleWidth = brandingLayoutElement->flexibleHeight = 1;
  if (engine::RectTransform* reference = dynamicHandResizer->ReferenceTransform()) reference->Object().SetActive(false);
  co_await engine::NextFrame();
}

engine::Routine VLPokerTenHandTabletLayoutManager::InheritableActions() {
  co_await VLPokerTabletLayoutManager::InheritableActions();
  if (!mainHandWidthReferenceTransform || !dynamicHandResizer || !handsMobileContentTransform ||
      !handsTabletContentTransform || handsTabletRowTransforms.empty())
    co_return;
  const auto& children = mainHandWidthReferenceTransform->Object().Children();
  // Adds up the main hand's children without the first and the last, on top of a fixed 32. Inner
  // widths of 1296 give w = 1328 and half = 656, the width one hand's fan gets.
  float w = 32.0f;
  for (std::size_t i = 1; i + 1 < children.size(); ++i)
    if (children[i]->Rect()) w += children[i]->Rect()->Width();
  const float half = (w - 16.0f) / 2.0f;

  std::size_t row = 0;
  const auto& groups = dynamicHandResizer->GroupElements();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (!groups[i]) continue;
    if (row >= handsTabletRowTransforms.size() || !handsTabletRowTransforms[row]) {
      // More hands than tablet rows: the rest stay where the phone layout put them.
      engine::Log::Error("The ten-hand tablet layout has fewer rows than hand groups");
      break;
    }
    // Even indexes are the right-hand hands of a row and odd ones the left-hand, mirrored so that
    // their multipliers meet in the middle.
    const bool even = i % 2 == 0;
    const float side = even ? 1.0f : 0.0f;
    const bool last = i + 1 == groups.size();
    engine::SceneObject& group = groups[i]->Object();
    if (engine::SceneObject* cards = group.FindChild("GRP_Cards")) {
      // The cards are gathered before any is moved, because SetParent changes the child list this
      // loop walks.
      std::vector<engine::SceneObject*> collected;
      for (const auto& child : cards->Children()) {
        if (child->Name().rfind("Card", 0) == 0) collected.push_back(child.get());
        if (auto* element = child->GetComponent<engine::LayoutElement>()) element->preferredWidth = 144.0f;
      }
      engine::SceneObject& content = engine::AddUiChild(*cards, "GRP_Content");
      content.SetSiblingIndex(0);
      auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
      layout.childForceExpandWidth = layout.childForceExpandHeight = false;
      layout.childControlWidth = layout.childControlHeight = true;
      // Five cards of 144 take 720, and a quarter of the excess comes off each of the four gaps.
      // With half = 656 the spacing is -16, and 720 - 4 * 16 is 656 again.
      layout.spacing = (720.0f - half) * -0.25f;
      for (engine::SceneObject* card : collected) card->SetParent(&content);
      if (engine::SceneObject* multiplier = cards->FindChild("HandMultiplier")) {
        if (engine::SceneObject* container = multiplier->FindChild("GRP_Container"); container && container->Rect()) {
          // Scales the view to the row height of 196, so a container 80 high grows by 2.45. A
          // height of zero is skipped, as it cannot be divided by.
          const float height = container->Rect()->Height();
          if (height > 0) container->Rect()->SetLocalScale(engine::Vector3::One() * (196.0f / height));
        }
        if (even)
          multiplier->SetAsFirstSibling();
        else
          multiplier->SetAsLastSibling();
      }
      // The filler goes on the side opposite the multiplier and is shown for the last hand alone,
      // where it balances the multiplier and keeps the cards centred.
      if (engine::SceneObject* blank = cards->FindChild("OBJ_Blank")) {
        if (even)
          blank->SetAsLastSibling();
        else
          blank->SetAsFirstSibling();
        blank->SetActive(last);
      }
      if (!last && cards->Rect()) SetHorizontalAnchor(*cards->Rect(), side);
    }
    if (engine::SceneObject* indicators = group.FindChild("GRP_Indicators"); indicators && indicators->Rect()) {
      engine::RectTransform& rect = *indicators->Rect();
      rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
      if (last) {
        // The lone hand's strip spans its filler, cards and views, which keep it centred.
        rect.SetSizeDelta({0, rect.SizeDelta().y});
      } else {
        SetHorizontalAnchor(rect, side);
        rect.SetSizeDelta({half, rect.Height()});
      }
    }
    engine::RectTransform& rowRect = *handsTabletRowTransforms[row];
    // Inserting at index 0 puts the second hand of a pair to the left of the first.
    group.SetParent(&rowRect.Object(), 0);
    groups[i]->minHeight = groups[i]->preferredHeight = 196.0f;
    // A row is full at two hands; it then takes the main hand's width and the next row begins. A
    // lone last hand leaves its row's width as it was.
    if (rowRect.Object().ChildCount() == 2) {
      rowRect.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, mainHandWidthReferenceTransform->Width());
      ++row;
    }
  }
  for (const auto& child : handsTabletContentTransform->Object().Children()) child->SetActive(true);
  handsMobileContentTransform->Object().SetActive(false);
  if (engine::RectTransform* reference = dynamicHandResizer->ReferenceTransform()) reference->Object().SetActive(false);
  co_await engine::NextFrame();
}
