/*
 * Builds the dialogs around buying coins: the store, out of coins, purchase results, bonus ready,
 * offers and VIP messages. Shared templates make the common shapes: BuildCell a pack, BuildStore a
 * store, BuildMessage a title with text and OK, BuildOffer a deal. They create the scene objects
 * and put pointers to them in the dialog component. Registration gives a builder to the prefab
 * registry under the dialog's name, and some entries add to the finished tree afterwards. Those
 * additions find objects by name or by order, so names and child order are part of how the pieces
 * fit together.
 */
#include "scenes/purchase_dialog_templates.h"

#include <memory>
#include <string>
#include <type_traits>

#include "economy/bonus_ready_dialog.h"
#include "economy/hourly_bonus_button_interface.h"
#include "economy/iap_package_table_cell_ab_test_responder.h"
#include "economy/iap_store_listener.h"
#include "economy/new_player_offer_dialog.h"
#include "economy/out_of_coins_dialog.h"
#include "economy/predictive_purchase.h"
#include "economy/purchase_complete_dialog.h"
#include "economy/purchase_dialog.h"
#include "economy/purchase_dialog_ab_test_responder.h"
#include "economy/purchase_failure_dialog.h"
#include "economy/vip_displays.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "scenes/advert_host.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "shell/app_constants.h"
#include "shell/rollup_text.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};

// The padding takes 20 at the left and right and 24 at the top and bottom, so a 680-wide panel has
// 640 left, the width given to the cell columns and button rows below.
SceneObject& Panel(SceneObject& root, engine::Vector2 size, float spacing) {
  return AddDialogPanel(root, size, kDialogPanelColour, spacing, {20, 20, 24, 24});
}

// Returns the text and not the line object, so a caller can colour it or keep it in the dialog.
// Object() leads back to the line and its layout element.
engine::Text& Line(SceneObject& parent, const std::string& name, const std::string& text, int size, float height) {
  SceneObject& line = engine::AddUiChild(parent, name);
  engine::AddPreferredSize(line, 620.0f, height);
  return AddText(line, text, size);
}

// Pictures are numbered from 0; this code uses 0 to 5.
std::shared_ptr<const engine::Sprite> PackageSprite(int index) { return UiSprite("store_package_" + std::to_string(index)); }

// A pack: its picture, its coins, its bonus labels, its VIP points and its price button. The
// cell itself is a second button of the same product.
template <typename Cell>
SceneObject& BuildCell(SceneObject& parent) {
  SceneObject& object = engine::AddUiChild(parent, "PackageCell");
  // With the column gap of 8 a cell takes up 126, the figure the cell areas are multiplied from.
  engine::AddPreferredSize(object, 620.0f, 118.0f);
  auto& background = object.AddComponent<engine::Image>();
  background.sprite = UiSprite("store_cell");
  // Placed on the cell itself, so a press on the cell outside the price button also counts.
  object.AddComponent<engine::Button>();
  auto& cellButton = object.AddComponent<IAPButton>();
  auto& cell = object.AddComponent<Cell>();
  cell.cellButton = &cellButton;
  // The cell holds both the plain background, through this image, and the featured one as a
  // sprite, so it can change over without loading.
  cell.backgroundImage = &background;
  cell.featuredBackgroundSprite = UiSprite("store_cell_featured");
  cell.popularSprite = UiSprite("store_popular");
  cell.valueSprite = UiSprite("store_value");
  // The whole set goes into the cell, in number order, so the position in the list is the picture
  // number.
  for (int i = 0; i < 6; ++i) cell.packageSprites.push_back(PackageSprite(i));
  // The top and bottom padding of 6 leaves 118 - 12 = 106, the height of the amounts column.
  engine::AddRow(object, 8.0f).padding = {10, 10, 6, 6};

  SceneObject& picture = engine::AddUiChild(object, "PackageImage");
  engine::AddPreferredSize(picture, 100.0f, 100.0f);
  cell.packageImage = &picture.AddComponent<engine::Image>();
  cell.packageImage->sprite = PackageSprite(0);
  cell.packageImage->preserveAspect = true;
  // The picture takes no pointer hits, so a press on it counts for the cell behind.
  cell.packageImage->raycastTarget = false;

  SceneObject& amounts = engine::AddUiChild(object, "Amounts");
  engine::AddPreferredSize(amounts, 250.0f, 106.0f);
  Column(amounts, 0.0f, engine::TextAnchor::MiddleCenter);
  // Captures the column by reference and is called just within this function, while that reference
  // is valid.
  const auto text = [&amounts](const std::string& name, int size, float height, engine::Color colour) -> engine::Text& {
    SceneObject& line = engine::AddUiChild(amounts, name);
    engine::AddPreferredSize(line, 250.0f, height);
    engine::Text& label = AddText(line, "", size);
    label.color = colour;
    return label;
  };
  // The three lines take 22 + 44 + 26 = 92 of the column's 106. They are built empty, and the cell
  // writes its pack's values into them.
  cell.oldAmount = &text("OldAmount", 16, 22.0f, {0.7f, 0.7f, 0.7f, 1.0f});
  cell.payoutAmount = &text("PayoutAmount", 30, 44.0f, kGold);
  cell.bonusText = &text("BonusText", 18, 26.0f, {0.5f, 1.0f, 0.5f, 1.0f});

  SceneObject& vip = engine::AddUiChild(object, "VipGroup");
  engine::AddPreferredSize(vip, 90.0f, 100.0f);
  Column(vip, 0.0f, engine::TextAnchor::MiddleCenter);
  SceneObject& indicator = engine::AddUiChild(vip, "VipTierIndicator");
  engine::AddPreferredSize(indicator, 40.0f, 40.0f);
  indicator.AddComponent<engine::Image>().sprite = UiSprite("vip_tier_1");
  // The cell gets the whole object and not the image, so the indicator can be switched on and off.
  cell.vipTierIndicator = &indicator;
  SceneObject& points = engine::AddUiChild(vip, "VipPoints");
  engine::AddPreferredSize(points, 90.0f, 40.0f);
  cell.vipExperienceGainedOnPurchase = &AddText(points, "", 16);

  engine::Button& buy = AddTextButton(object, "BuyButton", "", {150, 80});
  // A second purchase button beside the cell's own. Both have to name the same product for either
  // press to buy the pack.
  auto& purchaseButton = buy.Object().AddComponent<IAPButton>();
  cell.purchaseButton = &purchaseButton;
  cell.price = buy.Object().GetComponentInChildren<engine::Text>();

  SceneObject& highlight = engine::AddUiChild(object, "PromoHighlight");
  engine::RectTransform& highlightRect = engine::UiRect(highlight);
  highlightRect.SetAnchors({0, 1}, {0, 1});
  highlightRect.SetPivot({0, 1});
  highlightRect.SetSizeDelta({110, 40});
  // Keeps the highlight out of the row, so it can sit over the cell's top left corner without
  // pushing the picture and texts aside.
  highlight.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  cell.promoHighlightImage = &highlight.AddComponent<engine::Image>();
  cell.promoHighlightImage->raycastTarget = false;
  // Hidden until the cell has a promotion to show.
  highlight.SetActive(false);

  // The condition depends on Cell, so for the plain cell the compiler drops this block and the
  // member pointers of the predictive cell are not applied to it.
  if constexpr (std::is_same_v<Cell, IAPPredictivePackageTableCell>) {
    // Walks over two badge names paired with the member that should receive the badge. Deduction
    // turns both names into const char*, which gives the pairs one type although the names differ
    // in length.
    for (auto [name, field] : {std::pair{"MostLikelyBadge", &IAPPredictivePackageTableCell::mostLikeImage},
                               std::pair{"BestValueBadge", &IAPPredictivePackageTableCell::bestValueImage}}) {
      SceneObject& badge = engine::AddUiChild(object, name);
      badge.AddComponent<engine::LayoutElement>().ignoreLayout = true;
      engine::RectTransform& rect = engine::UiRect(badge);
      // Both badges take the same top right corner, so they would overlap if shown together. They
      // start hidden and the cell decides.
      rect.SetAnchors({1, 1}, {1, 1});
      rect.SetPivot({1, 1});
      rect.SetSizeDelta({120, 36});
      // Made into a string first, so the comparison is of the text and not of two pointers.
      badge.AddComponent<engine::Image>().sprite =
          UiSprite(std::string(name) == "MostLikelyBadge" ? "store_popular" : "store_value");
      badge.SetActive(false);
      // Writes through the member pointer: the first round sets mostLikeImage, the second
      // bestValueImage.
      cell.*field = &badge;
    }
  }
  return object;
}

template <typename Cell>
std::shared_ptr<engine::Prefab> CellTemplate() {
  // The name is the same for either cell type; the type is fixed by the template argument. The
  // lambda captures nothing, so the template can outlive the dialog being built.
  return std::make_shared<engine::Prefab>("PackageCell", [](SceneObject& parent) -> SceneObject& { return BuildCell<Cell>(parent); });
}

// Makes the claim button with two texts, one for collecting and one for the countdown, which lies
// over the whole button. The caller gets the object, as the store and its layout test show or hide
// it whole.
SceneObject& AddHourlyBonusButton(SceneObject& row, const std::string& name, engine::Vector2 size, bool storeLayout) {
  engine::Button& bonus = AddTextButton(row, name, "", size);
  auto& hourly = bonus.Object().AddComponent<HourlyBonusButtonInterface>();
  hourly.claimButtonAddsCredits = true;
  hourly.alternativeStoreLayoutButton = storeLayout;
  // Looked up before the countdown is added, while the button's own caption is the sole text
  // beneath it.
  hourly.collectLabel = bonus.Object().GetComponentInChildren<engine::Text>();
  SceneObject& countdown = engine::AddUiChild(bonus.Object(), "HourlyCountdown");
  engine::Stretch(countdown);
  hourly.countdownLabel = &AddText(countdown, "", 22);
  // The component captured by reference is on this same button, so it is still there after this
  // function returns, for as long as the button is.
  bonus.Object().AddComponent<ButtonBinding>().onClick = [&hourly] { hourly.ClaimButtonPressed(); };
  return bonus.Object();
}

// The store: title, the packs, the hourly and rate buttons with the video button's place, and
// the blocker that covers it while a purchase runs.
template <typename T, typename Cell>
SceneObject& BuildStore(SceneObject& parent, const std::string& name) {
  SceneObject& root = AddDialogRoot(parent, name);
  auto& dialog = root.AddComponent<T>();
  SceneObject& panel = Panel(root, {680, 1180}, 10.0f);
  // The title comes from PurchaseDialog for both store types, so they open with the same wording.
  dialog.title = &Line(panel, "StoreTitle", PurchaseDialog::Title, 36, 64.0f);
  dialog.title->color = kGold;

  SceneObject& cells = engine::AddUiChild(panel, "PackageCells");
  // Room for six packs: six cells of 118 with five gaps of 8 need 748 of the 756.
  engine::AddPreferredSize(cells, 640.0f, 6 * 126.0f);
  Column(cells, 8.0f, engine::TextAnchor::UpperCenter);
  dialog.packageCellDisplayArea = &cells;
  // The store makes its cells from this template when it knows the packs, so the area starts
  // empty.
  dialog.cellTemplate = CellTemplate<Cell>();

  SceneObject& extras = engine::AddUiChild(panel, "StoreButtons");
  // The three places take 260 + 200 + 150 with two gaps of 12, which is 634 of the 640.
  engine::AddPreferredSize(extras, 640.0f, 96.0f);
  engine::AddRow(extras, 12.0f).childAlignment = engine::TextAnchor::MiddleCenter;
  dialog.bonusButton = &AddHourlyBonusButton(extras, "HourlyBonusButton", {260, 90}, false);
  engine::Button& rate = AddTextButton(extras, "RateButton", "RATE US", {200, 90});
  dialog.rateButton = &rate.Object();
  // The rewarded video's button goes here.
  SceneObject& video = engine::AddUiChild(extras, "VideoButtonSlot");
  engine::AddPreferredSize(video, 150.0f, 90.0f);
  // The dialog holds the slot and not the video button inside it, so hiding the slot hides
  // whatever it contains.
  dialog.videoButton = &video;
  AddRewardVideoButton(video, true);

  dialog.closeButton = &AddTextButton(panel, "StoreClose", "CLOSE", {200, 80});

  // Added after the panel, so it is drawn above it and gets the pointer first. It stretches over
  // the whole root and not just the panel, so presses beside the panel are caught too.
  SceneObject& blocker = engine::AddUiChild(root, "StoreRaycastBlocker");
  engine::Stretch(blocker);
  blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0.4f};
  dialog.raycastBlocker = &blocker;
  return root;
}

// The store's layout test: its test group gets cells that call the bonus free and the free-coin
// buttons in their store form; its default group reads the value text in the button row.
constexpr const char* kStoreLayoutTest = "store_layout";
// The test name and this group go to the cell responder and the dialog responder alike. Both must
// get the same pair, or the cells and the buttons could follow different groups.
constexpr const char* kStoreLayoutGroup = "New";

std::shared_ptr<engine::Prefab> FreeBonusCellTemplate() {
  // Starts from the usual cell and changes just the bonus colour and the responder, so a change to
  // BuildCell reaches the test group as well.
  return std::make_shared<engine::Prefab>("PackageCell", [](SceneObject& parent) -> SceneObject& {
    SceneObject& object = BuildCell<IAPPackageTableCell>(parent);
    object.GetComponent<IAPPackageTableCell>()->bonusText->color = kGold;
    object.AddComponent<IAPPackageTableCellABTestResponder>(kStoreLayoutTest, kStoreLayoutGroup);
    return object;
  });
}

// Adds the test's objects to a finished store. It finds the panel, the button row and the cells by
// name and uses the results without a null check, so it must run after BuildStore and those names
// must stay as they are.
void AddStoreLayoutTest(SceneObject& root) {
  SceneObject& panel = *root.FindChild("Panel");
  SceneObject& row = *panel.FindChild("StoreButtons");
  SceneObject& value = engine::AddUiChild(panel, "StoreValueText");
  engine::AddPreferredSize(value, 200.0f, 60.0f);
  // New children go last, which would put the text under the buttons. The title is 0 and the cells
  // are 1, so this moves it to 2 and the button row to 3. With its 60 and one more gap the panel's
  // content is 1144 of 1180.
  value.SetSiblingIndex(panel.FindChild("PackageCells")->SiblingIndex() + 1);
  engine::Text& valueText = AddText(value, "BIGGER PACKS, MORE COINS", 20);
  valueText.color = kGold;

  SceneObject& bonus = AddHourlyBonusButton(row, "StoreLayoutHourlyBonusButton", {300, 90}, true);
  // The test's bonus button and video slot start hidden, so the row shows its usual buttons unless
  // the responder changes that.
  bonus.SetActive(false);
  SceneObject& video = engine::AddUiChild(row, "StoreLayoutVideoButtonSlot");
  engine::AddPreferredSize(video, 200.0f, 90.0f);
  AddRewardVideoButton(video, true);
  // Names stay unique across the dialog, so scripts reach each button.
  video.FindChild("RewardVideoButton")->SetName("StoreLayoutRewardVideoButton");
  video.SetActive(false);

  // The responder gets everything the two layouts differ in: the cell template, the replacement
  // video slot and bonus button, the row's layout and the value text. The objects already exist,
  // so switching means showing and hiding, with no further building.
  root.AddComponent<PurchaseDialogABTestResponder>(
      kStoreLayoutTest, kStoreLayoutGroup,
      PurchaseDialogABTestResponder::SceneValues{FreeBonusCellTemplate(), &video, &bonus,
                                                 row.GetComponent<engine::LayoutGroup>(), &valueText});
}

// Offers two fixed packs by default, with a second area that can hold packs chosen at run time,
// and a way on to the full store.
SceneObject& BuildOutOfCoins(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "OutOfCoinsDialog");
  auto& dialog = root.AddComponent<OutOfCoinsDialog>();
  SceneObject& panel = Panel(root, {680, 760}, 12.0f);
  Line(panel, "OutOfCoinsTitle", "OUT OF COINS!", 36, 64.0f).color = kGold;
  Line(panel, "OutOfCoinsText", "Your balance does not cover this bet.", 24, 40.0f);

  SceneObject& defaults = engine::AddUiChild(panel, "DefaultPackages");
  // Two cells at 126. With this area the content is 530 high, with the grid in its place 656, and
  // with both 920. The panel has 760, so one of them has to be hidden.
  engine::AddPreferredSize(defaults, 640.0f, 2 * 126.0f);
  Column(defaults, 8.0f, engine::TextAnchor::UpperCenter);
  dialog.defaultPackages = &defaults;
  // These cells are built in place and not from the template, so the dialog can hold them
  // directly. BuildCell has just added the component, so the lookup finds it.
  dialog.advancedPackage = BuildCell<IAPPackageTableCell>(defaults).GetComponent<IAPPackageTableCell>();
  // The product is the app's prefix followed by the pack's suffix, which gives an app its own
  // product for the same pack.
  dialog.advancedPackage->cellButton->productId = AppConstants::IAPPrefix() + ".coinpack2";
  dialog.proPackage = BuildCell<IAPPackageTableCell>(defaults).GetComponent<IAPPackageTableCell>();
  dialog.proPackage->cellButton->productId = AppConstants::IAPPrefix() + ".coinpack4";

  SceneObject& grid = engine::AddUiChild(panel, "DynamicGrid");
  engine::AddPreferredSize(grid, 640.0f, 3 * 126.0f);
  Column(grid, 8.0f, engine::TextAnchor::UpperCenter);
  // The fixed packs show first; the grid is there for the dialog to fill from the template and
  // swap in.
  grid.SetActive(false);
  dialog.dynamicGrid = &grid;
  dialog.cellTemplate = CellTemplate<IAPPackageTableCell>();

  SceneObject& row = engine::AddUiChild(panel, "OutOfCoinsButtons");
  engine::AddPreferredSize(row, 640.0f, 90.0f);
  engine::AddRow(row, 20.0f).childAlignment = engine::TextAnchor::MiddleCenter;
  dialog.storeButton = &AddTextButton(row, "OutOfCoinsStore", "MORE PACKS", {220, 80});
  dialog.closeButton = &AddTextButton(row, "OutOfCoinsClose", "CLOSE", {180, 80});
  return root;
}

// Confirms a purchase with the coins it brought and the progress towards a VIP tier. There are two
// thank-you texts, with and without VIP points, and the plain one is visible at first.
SceneObject& BuildPurchaseComplete(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "PurchaseCompleteDialog");
  auto& dialog = root.AddComponent<PurchaseCompleteDialog>();
  SceneObject& panel = Panel(root, {600, 560}, 14.0f);
  Line(panel, "PurchaseCompleteTitle", "PURCHASE COMPLETE", 34, 60.0f).color = kGold;
  SceneObject& original = engine::AddUiChild(panel, "OriginalComplete");
  engine::AddPreferredSize(original, 560.0f, 60.0f);
  AddText(original, "Thank you! Your coins have been added.", 22);
  dialog.originalComplete = &original;
  SceneObject& vip = engine::AddUiChild(panel, "NewComplete");
  engine::AddPreferredSize(vip, 560.0f, 60.0f);
  AddText(vip, "Thank you! Your coins and VIP points have been added.", 22);
  // Hidden, so it takes no room in the column while the plain text shows.
  vip.SetActive(false);
  dialog.newComplete = &vip;
  SceneObject& credits = engine::AddUiChild(panel, "PurchaseCredits");
  engine::AddPreferredSize(credits, 560.0f, 70.0f);
  AddText(credits, "", 34).color = kGold;
  dialog.creditText = &credits.AddComponent<RollupText>();
  SceneObject& bar = engine::AddUiChild(panel, "VipFillBar");
  // The bar and its two lines take 24 + 20 + 20 with two gaps of 2, which is 68 of the 70.
  engine::AddPreferredSize(bar, 500.0f, 70.0f);
  Column(bar, 2.0f, engine::TextAnchor::MiddleCenter);
  SceneObject& fill = engine::AddUiChild(bar, "VipFill");
  engine::AddPreferredSize(fill, 480.0f, 24.0f);
  auto& fillImage = fill.AddComponent<engine::Image>();
  fillImage.color = kGold;
  // A filled image shows a share of itself, so progress is drawn by changing the fill amount while
  // the layout size stays at 480.
  fillImage.type = engine::Image::Type::Filled;
  SceneObject& tier = engine::AddUiChild(bar, "VipTierText");
  engine::AddPreferredSize(tier, 480.0f, 20.0f);
  SceneObject& points = engine::AddUiChild(bar, "VipPointsText");
  engine::AddPreferredSize(points, 480.0f, 20.0f);
  // On the bar's own object, so the fill and both texts are below the component that updates them.
  auto& display = bar.AddComponent<VIPTierFillBarDisplay>();
  display.fill = &fillImage;
  display.tierText = &AddText(tier, "", 16);
  display.pointsText = &AddText(points, "", 16);
  dialog.closeButton = &AddTextButton(panel, "PurchaseCompleteClose", "COLLECT", {220, 80});
  return root;
}

// The hourly bonus waiting: COLLECT takes the player to the store, where the bonus button sits.
SceneObject& BuildBonusReady(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "BonusReadyDialog");
  auto& dialog = root.AddComponent<BonusReadyDialog>();
  SceneObject& panel = Panel(root, {600, 500}, 14.0f);
  Line(panel, "BonusReadyTitle", "BONUS READY!", 36, 64.0f).color = kGold;
  SceneObject& picture = engine::AddUiChild(panel, "BonusReadyCoins");
  engine::AddPreferredSize(picture, 220.0f, 160.0f);
  auto& pictureImage = picture.AddComponent<engine::Image>();
  pictureImage.sprite = PackageSprite(3);
  pictureImage.preserveAspect = true;
  pictureImage.raycastTarget = false;
  // The wording comes from the dialog class, so the first text has the same form as the later
  // ones. The pointer is kept because the text is replaced once the real value is known.
  dialog.description = &Line(panel, "BonusReadyText", BonusReadyDialog::DescriptionFor(0), 26, 90.0f);
  SceneObject& row = engine::AddUiChild(panel, "BonusReadyButtons");
  engine::AddPreferredSize(row, 560.0f, 90.0f);
  engine::AddRow(row, 20.0f).childAlignment = engine::TextAnchor::MiddleCenter;
  dialog.collectBtn = &AddTextButton(row, "BonusReadyCollect", "COLLECT", {220, 80});
  dialog.closeButton = &AddTextButton(row, "BonusReadyClose", "LATER", {180, 80});
  return root;
}

// The shape shared by the short notices. T needs just a closeButton of its own or from a base; a
// caller that has to change the text later passes a pointer to receive it, and others leave it
// null.
template <typename T>
SceneObject& BuildMessage(SceneObject& parent, const std::string& name, const std::string& title,
                          const std::string& text, engine::Text** description = nullptr) {
  SceneObject& root = AddDialogRoot(parent, name);
  auto& dialog = root.AddComponent<T>();
  // Title, text, button, two gaps of 16 and the padding take 60 + 200 + 80 + 32 + 48 = 420 of the
  // 460, so a caller that adds much has to enlarge the panel.
  SceneObject& panel = Panel(root, {600, 460}, 16.0f);
  Line(panel, name + "Title", title, 32, 60.0f).color = kGold;
  engine::Text& body = Line(panel, name + "Text", text, 24, 200.0f);
  if (description) *description = &body;
  dialog.closeButton = &AddTextButton(panel, name + "Close", "OK", {180, 80});
  return root;
}

// An offer: its title, the deal's countdown, a pile of coins, how many and the buy button with the
// price.
template <typename T>
SceneObject& BuildOffer(SceneObject& parent, const std::string& name, const std::string& title) {
  // Worked out at compile time, so it can also guard members that the other offer types need not
  // have.
  constexpr bool kPersonalised = std::is_same_v<T, PredictivePlayerOfferDialog>;
  SceneObject& root = AddDialogRoot(parent, name);
  auto& dialog = root.AddComponent<T>();
  // The shared parts of an offer with a countdown need 700. The banner and description add 60 + 60
  // and two gaps of 12, which makes 844: too much for 780, hence the 900.
  SceneObject& panel = Panel(root, {620, kPersonalised ? 900.0f : 780.0f}, 12.0f);
  Line(panel, name + "Title", title, 36, 64.0f).color = kGold;
  // The seasonal offer has no countdown, so neither the lines nor the member are touched for that
  // type.
  if constexpr (!std::is_same_v<T, SeasonalPromoDialog>) {
    Line(panel, name + "CountdownCaption", "DEAL ENDS IN", 22, 30.0f);
    dialog.countdownLabel = &Line(panel, name + "Countdown", "", 30, 44.0f);
  }
  SceneObject& picture = engine::AddUiChild(panel, name + "CoinsPicture");
  engine::AddPreferredSize(picture, 240.0f, 170.0f);
  auto& pictureImage = picture.AddComponent<engine::Image>();
  pictureImage.sprite = PackageSprite(5);
  pictureImage.preserveAspect = true;
  pictureImage.raycastTarget = false;
  dialog.coinAmountLabel = &Line(panel, name + "Coins", "", 44, 64.0f);
  dialog.coinAmountLabel->color = kGold;
  Line(panel, name + "CoinsCaption", "COINS", 28, 36.0f).color = kGold;
  if constexpr (kPersonalised) {
    SceneObject& banner = engine::AddUiChild(panel, name + "Banner");
    engine::AddPreferredSize(banner, 300.0f, 60.0f);
    dialog.salesBanner = &banner.AddComponent<engine::Image>();
    dialog.salesBanner->sprite = UiSprite("store_value");
    // A second banner picture, kept by the dialog to put in place of the one set above.
    dialog.newPlayerSprite = UiSprite("store_popular");
    dialog.description = &Line(panel, name + "Description", "", 24, 60.0f);
  }
  engine::Button& buy = AddTextButton(panel, name + "Buy", "BUY NOW", {300, 90});
  // Built without a product here. The dialog or its registration has to set one before the button
  // can buy anything.
  buy.Object().AddComponent<IAPButton>();
  dialog.purchaseButton = buy.Object().GetComponent<IAPButton>();
  // The store's price for the offer's product, once the store knows it.
  auto& price = buy.Object().AddComponent<LocalizedPriceButton>();
  // This is the text that reads BUY NOW, so that wording stays until a price replaces it. The
  // prefix ends in a space because the price follows it directly.
  price.price = buy.Object().GetComponentInChildren<engine::Text>();
  price.prefix = "BUY FOR ";
  dialog.closeButton = &AddTextButton(panel, name + "Close", "NO THANKS", {220, 70});
  return root;
}

}  // namespace

void RegisterPurchaseDialogTemplates() {
  // The shared builders take a name and texts as well as the parent, so a lambda fills those in;
  // builders that take just the parent are registered directly. The name is given twice, to the
  // registry and to the root object, and the two should stay equal.
  engine::Prefab::Register("NewPlayerOfferDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildOffer<NewPlayerOfferDialog>(parent, "NewPlayerOfferDialog", "FIRST TIME BUYER DEAL!");
  });
  engine::Prefab::Register("PredictivePlayerOfferDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildOffer<PredictivePlayerOfferDialog>(parent, "PredictivePlayerOfferDialog", "SPECIAL DEAL!");
  });
  engine::Prefab::Register("SeasonalPromoDialog", [](SceneObject& parent) -> SceneObject& {
    SceneObject& root = BuildOffer<SeasonalPromoDialog>(parent, "SeasonalPromoDialog", "SEASONAL OFFER!");
    // This offer's product is fixed, so it is set at build time. The id is used as it stands,
    // without the app prefix that the coin packs get.
    root.GetComponent<SeasonalPromoDialog>()->purchaseButton->productId = std::string(AppConstants::ProductIds::SeasonalOffer);
    return root;
  });
  engine::Prefab::Register("PurchaseDialog", [](SceneObject& parent) -> SceneObject& {
    SceneObject& root = BuildStore<PurchaseDialog, IAPPackageTableCell>(parent, "PurchaseDialog");
    // Done for this store alone; the predictive store below keeps the plain layout and has no test
    // objects.
    AddStoreLayoutTest(root);
    return root;
  });
  engine::Prefab::Register("PredictivePurchaseDialog", [](SceneObject& parent) -> SceneObject& {
    // The cell type is the second argument, and it brings the two badges that BuildCell adds for
    // predictive packs.
    return BuildStore<PredictivePurchaseDialog, IAPPredictivePackageTableCell>(parent, "PredictivePurchaseDialog");
  });
  engine::Prefab::Register("OutOfCoinsDialog", BuildOutOfCoins);
  engine::Prefab::Register("PurchaseCompleteDialog", BuildPurchaseComplete);
  engine::Prefab::Register("BonusReadyDialog", BuildBonusReady);
  engine::Prefab::Register("PurchaseFailureDialog", [](SceneObject& parent) -> SceneObject& {
    // BuildMessage writes the address of the text here before it returns, so the pointer is set by
    // the time the dialog takes it.
    engine::Text* description = nullptr;
    SceneObject& root = BuildMessage<PurchaseFailureDialog>(parent, "PurchaseFailureDialog", "PURCHASE FAILED",
                                                            PurchaseFailureDialog::TextFor(platform::PurchaseFailureReason::Unknown),
                                                            &description);
    // Lets the dialog replace the text for an unknown failure with the one for the actual reason.
    root.GetComponent<PurchaseFailureDialog>()->descriptionLabel = description;
    return root;
  });
  engine::Prefab::Register("VIPExplanationDialog", [](SceneObject& parent) -> SceneObject& {
    return BuildMessage<VIPExplanationDialog>(parent, "VIPExplanationDialog", "VIP REWARDS",
                                              "Every purchase earns VIP points. Higher tiers give extra coins on "
                                              "purchases and on the daily wheel.");
  });
  engine::Prefab::Register("VIPTierIncreaseDialog", [](SceneObject& parent) -> SceneObject& {
    engine::Text* description = nullptr;
    // Title and text are built empty, since both depend on the tier reached and are written by the
    // dialog.
    SceneObject& root = BuildMessage<VIPTierIncreaseDialog>(parent, "VIPTierIncreaseDialog", "", "", &description);
    auto* dialog = root.GetComponent<VIPTierIncreaseDialog>();
    dialog->descriptionDisplay = description;
    // The first text found below the root, which is the title as long as it stays the panel's
    // first line. A text placed ahead of it would be taken instead.
    dialog->tierDisplay = root.GetComponentInChildren<engine::Text>();
    // The tier's two lines of congratulations, the icon, the tier's percentages and OK.
    SceneObject& panel = *root.FindChild("Panel");
    // The message panel's 460 is too low for this content: 100 for the title, 120 for the icon,
    // 140 for the text and 80 for the button, with three gaps of 16 and the padding, come to 536.
    engine::UiRect(panel).SetSizeDelta({600.0f, 640.0f});
    // Overrides the 60 that BuildMessage asked for, to make room for two lines.
    dialog->tierDisplay->Object().GetComponent<engine::LayoutElement>()->preferredHeight = 100.0f;
    // Tier names differ in length, so the title may shrink from 32 down to 18 to stay within its
    // box.
    dialog->tierDisplay->resizeTextForBestFit = true;
    dialog->tierDisplay->resizeTextMaxSize = 32;
    dialog->tierDisplay->resizeTextMinSize = 18;
    description->Object().GetComponent<engine::LayoutElement>()->preferredHeight = 140.0f;
    SceneObject& icon = engine::AddUiChild(panel, "VIPTierIcon");
    engine::AddPreferredSize(icon, 120.0f, 120.0f);
    dialog->tierIconDisplay = &icon.AddComponent<engine::Image>();
    dialog->tierIconDisplay->preserveAspect = true;
    // Added last, the icon would sit below the button. The title is child 0, so index 1 puts it
    // between the title and the text.
    icon.SetSiblingIndex(1);
    return root;
  });
  engine::Prefab::Register("VIPSaveDataExplanationDialog", [](SceneObject& parent) -> SceneObject& {
    SceneObject& root = BuildMessage<VIPSaveDataExplanationDialog>(
        parent, "VIPSaveDataExplanationDialog", "KEEP YOUR VIP PROGRESS",
        "Your VIP points are kept on this device only. Sign in to keep them on every device.");
    auto* dialog = root.GetComponent<VIPSaveDataExplanationDialog>();
    // Goes on after BuildMessage has made its own button, so it follows OK in the panel. The
    // dialog keeps a pointer, which lets it answer the press itself.
    dialog->logInButton = &AddTextButton(*root.FindChild("Panel"), "VIPSaveDataLogIn", "SIGN IN", {180, 80});
    return root;
  });
}

}  // namespace scenes
