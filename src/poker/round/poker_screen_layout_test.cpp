/*
 * Checks the tablet manager, the hand resizer and the mobile manager against sizes that can be
 * worked out by hand. A test builds a canvas with Table, adds children of known size, hands the
 * component pointers to them and then steps frames before reading the results. The pointers are
 * assigned right after AddComponent and before the first frame, because the work under test
 * happens in the frames that follow. The screen size picks the case: 1080 by 1920 is the phone,
 * 1440 by 1080 the tablet. The mobile manager's test steps no frames and calls Awake itself.
 */
#include <gtest/gtest.h>

#include "engine/canvas_scaler.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/ui_test_fixture.h"
#include "poker/round/dynamic_hand_resizer.h"
#include "poker/round/poker_mobile_layout_manager.h"
#include "poker/round/poker_tablet_layout_manager.h"
#include "shell/aspect_ratio_detector.h"

namespace {

using engine::LayoutElement;
using engine::Rectangle;
using engine::SceneObject;

class PokerScreenLayoutTest : public engine::UiTest {
protected:
  void TearDown() override {
    // The detector is reset while the UI fixture is still up, so the screen shape of one test does
    // not reach the next.
    AspectRatioDetector::Reset();
    engine::UiTest::TearDown();
  }

  // A root canvas exactly as wide as the screen, whose scaler reports a 1080 reference width.
  SceneObject& Table(int width, int height) {
    engine::Screen::SetSize(width, height);
    SceneObject& canvas = MakeCanvas("Table");
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // At a constant pixel size one canvas unit stays one pixel, so the 1440 screen gives a canvas
    // 1440 wide while the reference still says 1080. The tablet test needs the two to differ, as
    // its column shift comes from that difference.
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.referenceResolution = {1080.0f, 1920.0f};
    return canvas;
  }

  // Sets the minimum sizes only, so a preferred size that a test expects later was written by the
  // component under test.
  static LayoutElement& Element(SceneObject& parent, const std::string& name, float minWidth, float minHeight) {
    auto& element = engine::AddUiChild(parent, name).AddComponent<LayoutElement>();
    element.minWidth = minWidth;
    element.minHeight = minHeight;
    return element;
  }

  static void Run(int frames) { Frames(frames); }
};

// The row and the overlay must come through 30 frames unchanged. adjustmentComplete staying false
// is the expected result here, so code that waits for it would wait forever on a phone.
TEST_F(PokerScreenLayoutTest, PhoneScreenIsLeftAsBuilt) {
  SceneObject& canvas = Table(1080, 1920);
  LayoutElement& row = Element(canvas, "Row", 100, 100);
  SceneObject& overlay = engine::AddUiChild(canvas, "Overlay");
  auto& manager = canvas.AddComponent<PokerTabletLayoutManager>();
  manager.handGroupLayoutElements = {&row};
  manager.optionsOverlayObject = &overlay;
  Run(30);
  EXPECT_FALSE(manager.adjustmentComplete);
  EXPECT_FLOAT_EQ(row.minHeight, 100.0f);
  EXPECT_TRUE(overlay.ActiveSelf());
  // The width is still recorded on a phone, and in full: the 64 that the tablet test sees taken
  // off is not subtracted.
  EXPECT_FLOAT_EQ(manager.availableScreenWidth, 1080.0f);
}

// Follows one tablet adjustment through the hand rows, side columns, buy and denomination buttons
// and overlay. The null entries in the lists check that a gap is passed over and the entries after
// it are still handled.
TEST_F(PokerScreenLayoutTest, TabletWidensHandsMovesColumnsAndFinishes) {
  SceneObject& canvas = Table(1440, 1080);
  SceneObject& left = Panel(canvas, "Left", Rectangle{0, 0, 200, 400});
  SceneObject& right = Panel(canvas, "Right", Rectangle{0, 0, 200, 400});
  // Both columns start hidden, so finding them active at the end shows that the manager turned
  // them on.
  left.SetActive(false);
  right.SetActive(false);
  SceneObject& handRef = Panel(canvas, "HandRef", Rectangle{0, 0, 800, 300});
  SceneObject& header = Panel(canvas, "Header", Rectangle{0, 0, 10, 50});
  SceneObject& strip = Panel(canvas, "Strip", Rectangle{0, 0, 10, 30});
  LayoutElement& row = Element(canvas, "Row", 0, 100);
  LayoutElement& card = Element(canvas, "Card", 100, 0);
  SceneObject& buy = Panel(canvas, "Buy", Rectangle{0, 0, 50, 50});
  SceneObject& buyTarget = Panel(canvas, "BuyTarget", Rectangle{0, 0, 50, 50});
  SceneObject& denom = Panel(canvas, "Denom", Rectangle{0, 0, 50, 50});
  SceneObject& overlay = engine::AddUiChild(canvas, "Overlay");

  // The tablet step waits for the resizer, which has no held markers and so ends at once.
  auto& resizer = canvas.AddComponent<DynamicHandResizer>();
  // The resizer gets the same row and card as the manager. As it ends without resizing, they are
  // still at 100 when the manager scales them, and the 114 expected below is the manager's work
  // alone.
  resizer.referenceTransform = handRef.Rect();
  resizer.groupElements = {&row};
  resizer.childElements = {&card};

  auto& manager = canvas.AddComponent<PokerTabletLayoutManager>();
  manager.dynamicHandResizer = &resizer;
  manager.sideCatLeftTransform = left.Rect();
  manager.sideCatRightTransform = right.Rect();
  manager.mainHandWidthReferenceTransform = handRef.Rect();
  manager.handGroupLayoutElements = {&row, nullptr};
  manager.handChildLayoutElements = {&card};
  manager.sideCatContentOffsetTransforms = {header.Rect(), nullptr, strip.Rect()};
  manager.buyButtonTransform = buy.Rect();
  manager.buyButtonTargetTransform = buyTarget.Rect();
  manager.denomButtonTransform = denom.Rect();
  manager.optionsOverlayObject = &overlay;
  Run(60);

  // The sizes below are final only once the adjustment has completed, so the test stops here if 60
  // frames were not enough.
  ASSERT_TRUE(manager.adjustmentComplete);
  EXPECT_TRUE(resizer.Initialized());
  EXPECT_FLOAT_EQ(manager.referenceScalerWidth, 1080.0f);
  // The screen's 1440 less 64.
  EXPECT_FLOAT_EQ(manager.availableScreenWidth, 1376.0f);
  // (1376 - 400 - 64) / 800
  EXPECT_NEAR(row.minHeight, 114.0f, 1e-3);
  // 1376 less the two columns of 200 and another 64 leaves 912; over the reference hand's 800 that
  // is a factor of 1.14, which takes 100 to 114. Minimum and preferred size are both expected to
  // change, for the row's height and the card's width alike.
  EXPECT_NEAR(row.preferredHeight, 114.0f, 1e-3);
  EXPECT_NEAR(card.minWidth, 114.0f, 1e-3);
  EXPECT_NEAR(card.preferredWidth, 114.0f, 1e-3);
  // Half the extra width over the reference, down by the offsets.
  EXPECT_FLOAT_EQ(left.Rect()->AnchoredPosition().x, -148.0f);
  // (1376 - 1080) / 2 = 148, to the right for this column and to the left for the other.
  EXPECT_FLOAT_EQ(right.Rect()->AnchoredPosition().x, 148.0f);
  // The header's 50 and the strip's 30; the null entry between them adds nothing.
  EXPECT_FLOAT_EQ(left.Rect()->AnchoredPosition().y, -80.0f);
  EXPECT_TRUE(left.ActiveSelf());
  EXPECT_TRUE(right.ActiveSelf());
  EXPECT_EQ(buy.Parent(), &buyTarget);
  EXPECT_FLOAT_EQ(denom.Rect()->LocalScale().z, 1.5f);
  EXPECT_FALSE(overlay.ActiveSelf());
}

// Covers the parts that change parent on a tablet: info items and buttons move from their phone
// panels into rows of their own, and the experience display grows with the button row. No hands,
// columns or resizer are assigned, so this also shows that the adjustment completes without them.
TEST_F(PokerScreenLayoutTest, TabletMovesInfoItemsAndButtonsIntoFullWidthRows) {
  SceneObject& canvas = Table(1440, 1080);
  SceneObject& infoSource = Panel(canvas, "InfoSource", Rectangle{0, 0, 600, 100});
  SceneObject& credits = Panel(infoSource, "Credits", Rectangle{0, 0, 200, 60});
  SceneObject& win = Panel(infoSource, "Win", Rectangle{0, 0, 200, 80});
  SceneObject& infoRow = Panel(canvas, "InfoRow", Rectangle{0, 0, 300, 80});
  LayoutElement& infoElement = infoRow.AddComponent<LayoutElement>();

  SceneObject& phonePanel = Panel(canvas, "PhonePanel", Rectangle{0, 0, 688, 200});
  SceneObject& bets = Panel(phonePanel, "Bets", Rectangle{0, 0, 300, 90});
  SceneObject& deal = Panel(phonePanel, "Deal", Rectangle{0, 0, 300, 100});
  SceneObject& buttonRow = Panel(canvas, "ButtonRow", Rectangle{0, 0, 688, 100});
  LayoutElement& buttonElement = buttonRow.AddComponent<LayoutElement>();

  SceneObject& xpContainer = Panel(canvas, "XPContainer", Rectangle{0, 0, 100, 20});
  xpContainer.SetActive(false);
  LayoutElement& xpElement = xpContainer.AddComponent<LayoutElement>();
  // The starting width from which the preferred width of 200 is worked out below.
  xpElement.minWidth = 100;
  SceneObject& xp = Panel(xpContainer, "XP", Rectangle{0, 0, 50, 20});

  auto& manager = canvas.AddComponent<PokerTabletLayoutManager>();
  manager.infoSourceLayoutObject = &infoSource;
  manager.infoContainerTransforms = {credits.Rect(), win.Rect()};
  manager.infoTargetTransform = infoRow.Rect();
  manager.infoRowLayoutElement = &infoElement;
  manager.buttonContainerTransforms = {bets.Rect(), deal.Rect()};
  manager.buttonTargetTransform = buttonRow.Rect();
  manager.buttonRowLayoutElement = &buttonElement;
  manager.altXPDisplayContainerLayoutElement = &xpElement;
  manager.altXPDisplayContainerTransform = xpContainer.Rect();
  manager.altXPDisplayTransform = xp.Rect();
  Run(60);

  ASSERT_TRUE(manager.adjustmentComplete);
  ASSERT_EQ(infoRow.ChildCount(), 2);
  // The items keep the order of infoContainerTransforms in their new row.
  EXPECT_EQ(&infoRow.Child(0), &credits);
  EXPECT_EQ(&infoRow.Child(1), &win);
  EXPECT_FALSE(infoSource.ActiveSelf());
  EXPECT_FLOAT_EQ(infoElement.minHeight, 80.0f);  // the last item's height
  // The info row is given a new width, from 300 to 1376, whereas the button row below is scaled.
  EXPECT_FLOAT_EQ(infoRow.Rect()->SizeDelta().x, 1376.0f);

  EXPECT_EQ(deal.Parent(), &buttonRow);
  // The manager is never given phonePanel, so this holds only if it hides the parent the buttons
  // came from.
  EXPECT_FALSE(phonePanel.ActiveSelf());
  // 1376 / 688 = 2, so the row is drawn at twice its size and its minimum height becomes 200 to
  // make room for it.
  const float scale = 1376.0f / 688.0f;
  EXPECT_FLOAT_EQ(buttonRow.Rect()->LocalScale().x, scale);
  EXPECT_FLOAT_EQ(buttonElement.minHeight, scale * 100.0f);
  // The experience bar fills its container, widened with the button row.
  EXPECT_FLOAT_EQ(xpElement.preferredWidth, 200.0f);
  // The container's 100 doubles to 200, and a display 50 wide needs a scale of 200 / 50 = 4 to
  // fill it.
  EXPECT_FLOAT_EQ(xp.Rect()->LocalScale().x, 4.0f);
  EXPECT_TRUE(xpContainer.ActiveSelf());
}

TEST_F(PokerScreenLayoutTest, ResizerSharesTheHeightAmongRowsAndSizesCardsAndMarkers) {
  SceneObject& canvas = Table(1080, 1920);
  SceneObject& area = Panel(canvas, "Area", Rectangle{0, 0, 700, 600});
  std::vector<LayoutElement*> rows, cards, markers;
  for (int i = 0; i < 3; ++i) rows.push_back(&Element(area, "Row" + std::to_string(i), 0, 40));
  for (int i = 0; i < 5; ++i) cards.push_back(&Element(area, "Card" + std::to_string(i), 10, 10));
  for (int i = 0; i < 4; ++i) markers.push_back(&Element(area, "Held" + std::to_string(i), 10, 10));
  // A gap before the last marker: markers[3] is checked below to show that the resizer carries on
  // past a null entry.
  markers[2] = nullptr;
  auto& resizer = area.AddComponent<DynamicHandResizer>();
  resizer.referenceTransform = area.Rect();
  resizer.groupElements = rows;
  resizer.childElements = cards;
  resizer.heldElements = markers;
  Run(2);

  ASSERT_TRUE(resizer.Initialized());
  for (LayoutElement* row : rows) {
    EXPECT_FLOAT_EQ(row->minHeight, 240.0f);
    EXPECT_FLOAT_EQ(row->preferredHeight, 240.0f);
  }
  // 240 x 0.725 = 174, for the cards and the held markers alike.
  for (LayoutElement* card : cards) EXPECT_FLOAT_EQ(card->preferredWidth, 174.0f);
  EXPECT_FLOAT_EQ(markers[0]->minWidth, 174.0f);
  EXPECT_FLOAT_EQ(markers[3]->preferredWidth, 174.0f);
}

// Only one of the three row entries is real, which separates the two uses of the count: sharing
// out the height and averaging the rows.
TEST_F(PokerScreenLayoutTest, ResizerCapsRowsAndCountsEmptyRowEntries) {
  SceneObject& canvas = Table(1080, 1920);
  SceneObject& area = Panel(canvas, "Area", Rectangle{0, 0, 700, 900});
  LayoutElement& row = Element(area, "Row", 0, 200);
  LayoutElement& card = Element(area, "Card", 10, 10);
  LayoutElement& marker = Element(area, "Held", 10, 10);
  auto& resizer = area.AddComponent<DynamicHandResizer>();
  resizer.referenceTransform = area.Rect();
  resizer.groupElements = {&row, nullptr, nullptr};  // a share of 300 each
  resizer.childElements = {&card};
  resizer.heldElements = {&marker};
  Run(2);

  // The share of 900 / 3 = 300 is cut to 260.
  EXPECT_FLOAT_EQ(row.minHeight, 260.0f);
  // The average divides by every entry, the empty ones too.
  EXPECT_FLOAT_EQ(card.minWidth, 260.0f / 3.0f * 0.725f);
  // 260 / 3 is about 86.7, and 0.725 of that about 62.8; the marker follows the card.
  EXPECT_FLOAT_EQ(marker.minWidth, card.minWidth);
}

// Both resizers point at the same row and card, so a resize by either would show in the 40 and the
// 10 checked at the end. Being initialised therefore means that the resizer has finished, not that
// it changed a size; the tablet manager's wait relies on this.
TEST_F(PokerScreenLayoutTest, ResizerWithoutMarkersOrHeightOnlyMarksItselfInitialised) {
  SceneObject& canvas = Table(1080, 1920);
  SceneObject& flat = Panel(canvas, "Flat", Rectangle{0, 0, 700, 0});
  LayoutElement& row = Element(canvas, "Row", 0, 40);
  LayoutElement& card = Element(canvas, "Card", 10, 10);
  auto& noMarkers = canvas.AddComponent<DynamicHandResizer>();
  noMarkers.referenceTransform = flat.Rect();
  noMarkers.groupElements = {&row};
  noMarkers.childElements = {&card};
  auto& noHeight = flat.AddComponent<DynamicHandResizer>();
  noHeight.referenceTransform = flat.Rect();
  noHeight.groupElements = {&row};
  noHeight.childElements = {&card};
  // The card doubles as the marker, so the list is not empty and the zero height is what ends this
  // one early.
  noHeight.heldElements = {&card};
  Run(2);

  EXPECT_TRUE(noMarkers.Initialized());
  EXPECT_TRUE(noHeight.Initialized());
  EXPECT_FLOAT_EQ(row.minHeight, 40.0f);
  EXPECT_FLOAT_EQ(card.minWidth, 10.0f);
}

TEST_F(PokerScreenLayoutTest, MobileManagerSetsOnlyTheBottomPadding) {
  SceneObject& canvas = Table(1080, 1920);
  SceneObject& content = engine::AddUiChild(canvas, "Content");
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.padding = {5, 6, 7, 8};
  SceneObject& holder = engine::AddUiChild(canvas, "Holder");
  auto& manager = holder.AddComponent<PokerMobileLayoutManager>();
  manager.contentVerticalLayoutGroup = &column;
  // The group is assigned after AddComponent, so Awake is called by hand to act on it; a run
  // without a group returns at once.
  manager.Awake();
  // The first three values must survive; only the last, the bottom, goes from 8 to 32.
  EXPECT_EQ(column.padding, (engine::RectOffset{5, 6, 7, 32}));
}

}  // namespace
