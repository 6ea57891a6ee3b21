#include "scenes/pellmire_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "economy/skip_button.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/games/reels/pellmire_dealer.h"
#include "poker/games/reels/pellmire_prompts.h"
#include "poker/games/reels/pellmire_views.h"
#include "poker/games/reels/pellmire_wheel.h"
#include "poker/games/reels/wheel_audio.h"
#include "poker/games/reels/wheel_weights.h"
#include "poker/round/bet_indicator.h"
#include "poker/round/side_cat_controller.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/pellmire_tutorial_scene.h"
#include "scenes/poker_family_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/side_cat_columns.h"
#include "shell/game.h"
#include "tutorials/pellmire_tutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;

constexpr int kHands = 5;
constexpr float kLandscapeWheelSize = 440.0f;
// The portrait wheel turns beside a narrowed pay grid; turned, its picture's corners stay within
// the gaps above and below the grid.
constexpr float kPortraitWheelSize = 150.0f;
constexpr float kPortraitPanelWidth = 230.0f;
constexpr float kPortraitGridWidth = 440.0f;
constexpr int kPromptOrder = 2;
// The tutorial lifts the hands to the prompts' order.
constexpr int kHandSpinOrder = kPromptOrder + 1;
constexpr Color kBonusGold{0.95f, 0.7f, 0.1f, 1.0f};
constexpr Color kPanelColour{0.08f, 0.02f, 0.18f, 0.95f};

std::shared_ptr<const engine::Sprite> PellmireSprite(const std::string& name) { return FolderSprite("pellmire", name); }

SceneObject& Floating(SceneObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 position = {}) {
  SceneObject& child = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(child);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  child.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  return child;
}

engine::Image& Picture(SceneObject& object, Color colour, std::shared_ptr<const engine::Sprite> sprite = nullptr) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = colour;
  image.raycastTarget = false;
  image.sprite = std::move(sprite);
  return image;
}

// A smaller hand's view draws the small card faces.
class PellmireMiniHandInterface : public PellmireHandInterface {
public:
  void SetCardSprite(int index, const Card& card) override {
    if (!swipeableCardsArea) return;
    const CardSpriteBinding* binding = CardSpriteBinding::_instance();
    swipeableCardsArea->SetSpriteForCard(index, binding ? binding->GetCardSprite(card, true) : nullptr);
  }
};

GameAudio& AddWheelAudio(SceneObject& o) {
  auto& audio = o.AddComponent<WheelAudio>();
  audio.idleBonus = Clip("bet_max");
  audio.wheelSpinning = Clip("rollup");
  audio.wheelStop = Clip("glm_multiplier_land");
  return audio;
}

// The wheel art, its eleven prizes on their segments, the pointer at the top and the firework.
// At rest segment k lies (k + 0.5) segments clockwise from the pointer, so that the turn to it
// stops with the pointer in its middle.
PellmireWheel& AddWheel(SceneObject& parent, float size, bool portrait) {
  SceneObject& disc = Floating(parent, "Wheel", {size, size});
  Picture(disc, Color::White(), PellmireSprite("wheel"));
  PellmireWheel& wheel = portrait ? disc.AddComponent<PellmireWheel_Portrait>() : disc.AddComponent<PellmireWheel>();
  wheel.wheel = &engine::UiRect(disc);
  wheel.numberSegments = WheelWeights::kSegments;
  wheel.easing = engine::Ease::OutQuart;
  const float segment = 360.0f / static_cast<float>(wheel.numberSegments);
  const float radius = size * 0.36f;
  for (const WheelSegmentInfo& row : WheelWeights::WheelWins()) {
    const float clockwise = (static_cast<float>(row.index) + 0.5f) * segment;
    const float radians = clockwise * 3.14159265f / 180.0f;
    SceneObject& label = Floating(disc, "WheelLabel" + std::to_string(row.index), {size * 0.3f, size * 0.08f},
                                  {radius * std::sin(radians), radius * std::cos(radians)});
    engine::UiRect(label).SetLocalEulerAngles({0.0f, 0.0f, 90.0f - clockwise});
    // At least a size a phone still reads on the small portrait wheel.
    AddText(label, std::to_string(row.winValue), std::max(static_cast<int>(size * 0.055f), 10)).color = Color::White();
  }
  SceneObject& firework = Floating(parent, "WheelFirework", {size * 1.2f, size * 1.2f});
  Picture(firework, Color{1.0f, 0.9f, 0.4f, 0.8f}, UiSprite("widgets/sparkle"));
  wheel.firework = &firework;

  SceneObject& pointer = Floating(parent, "WheelPointer", {size * 0.12f, size * 0.18f}, {0.0f, size / 2.0f + size * 0.04f});
  engine::UiRect(pointer).SetPivot({0.5f, 1.0f});
  Picture(pointer, Color::White(), UiSprite("wheel/pointer"));
  if (auto* portraitWheel = dynamic_cast<PellmireWheel_Portrait*>(&wheel)) portraitWheel->pointer = &engine::UiRect(pointer);
  return wheel;
}

// A flashing prompt with its spin button over a slot of the win row; the prompts work on every
// screen.
PellmireFlash& AddPrompt(SceneObject& slot, const std::string& name) {
  SceneObject& object = Floating(slot, name, {200.0f, 64.0f});
  // A prompt shows only while a spin waits, and then it is the control to press: above the tap
  // target that speeds the draw up and the tutorial's shade, as the shade's lifted controls are.
  auto& above = object.AddComponent<engine::Canvas>();
  above.overrideSorting = true;
  above.sortingOrder = kPromptOrder;
  object.AddComponent<engine::Image>().color = kBonusGold;
  object.AddComponent<engine::Button>();
  AddLabel(object, name + "Label", "SPIN!", 30).color = Color::Black();
  object.AddComponent<PellmireSpinButton>();
  return object.AddComponent<PellmireFlash>();
}

// What the tablet layout rescales of the panel: its wheel and its background.
struct BonusPanel {
  SceneObject* container = nullptr;
  engine::RectTransform* content = nullptr;
  engine::RectTransform* background = nullptr;
};

engine::RectTransform& AddPanelBackground(SceneObject& container) {
  SceneObject& background = engine::AddUiChild(container, "BonusBackground");
  background.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(background);
  Picture(background, kPanelColour);
  return engine::UiRect(background);
}

// The landscape panel: off the top of the screen until a spin, its target marker where it shows.
BonusPanel AddLandscapeWheel(SceneObject& canvas, PellmireBonusManager& manager) {
  SceneObject& container = Floating(canvas, "BonusContainer", {640.0f, 600.0f});
  engine::RectTransform& rect = engine::UiRect(container);
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  engine::RectTransform& background = AddPanelBackground(container);
  // Low enough to clear the tutorial's bubble under the top bar, above the wheel's pointer.
  SceneObject& title = Floating(container, "BonusTitle", {600.0f, 50.0f}, {0.0f, 256.0f});
  AddText(title, "WHEEL BONUS", 36).color = kBonusGold;
  manager.wheel = &AddWheel(container, kLandscapeWheelSize, false);
  engine::UiRect(manager.wheel->Object()).SetAnchoredPosition({0.0f, -20.0f});
  manager.bonusContainer = &rect;

  SceneObject& target = Floating(canvas, "BonusContainerTarget", {10.0f, 10.0f});
  engine::RectTransform& targetRect = engine::UiRect(target);
  targetRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  targetRect.SetAnchoredPosition({0.0f, -150.0f});
  manager.bonusContainerYTarget = &targetRect;
  return {&container, &engine::UiRect(manager.wheel->Object()), &background};
}

// The portrait wheel in the pay grid's area, right of the grid, with its skip button.
BonusPanel AddPortraitWheel(SceneObject& payGridArea, PellmireBonusManager& manager) {
  SceneObject& container = Floating(payGridArea, "BonusContainer", {kPortraitPanelWidth, 0.0f});
  engine::RectTransform& rect = engine::UiRect(container);
  rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetPivot({1.0f, 0.5f});
  engine::RectTransform& background = AddPanelBackground(container);
  auto& wheel = static_cast<PellmireWheel_Portrait&>(AddWheel(container, kPortraitWheelSize, true));
  engine::UiRect(wheel.Object()).SetAnchoredPosition({0.0f, -4.0f});
  SceneObject& skip = Floating(container, "SkipButton", {120.0f, 40.0f}, {0.0f, -(kPortraitWheelSize / 2.0f - 20.0f)});
  // Shown only while the wheel turns, over the tap target that speeds the draw up, as the prompts are.
  auto& above = skip.AddComponent<engine::Canvas>();
  above.overrideSorting = true;
  above.sortingOrder = kPromptOrder;
  skip.AddComponent<engine::Image>().color = Color{0.2f, 0.2f, 0.25f, 0.95f};
  wheel.skipBtn = &skip.AddComponent<engine::Button>();
  skip.AddComponent<SkipButton>();
  AddLabel(skip, "SkipLabel", "SKIP", 24);
  skip.SetActive(false);
  manager.wheel = &wheel;
  return {&container, &engine::UiRect(wheel.Object()), &background};
}

// The bonus form of a hand's indicator over its normal form, on the same strip.
void AddBonusForm(PellmireWinIndicator& indicator, SceneObject& strip, const std::string& prefix, int textSize) {
  SceneObject& normal = engine::AddUiChild(strip, prefix + "Normal");
  normal.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(normal);
  for (engine::Text* text : {indicator.evalLabel, indicator.winLabel})
    if (text) text->Object().SetParent(&normal);
  indicator.normal = &normal;

  SceneObject& bonus = engine::AddUiChild(strip, prefix + "Bonus");
  bonus.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(bonus);
  Picture(bonus, kBonusGold);
  bonus.AddComponent<engine::Button>().interactable = false;
  engine::Text& eval = AddButtonLabel(bonus, prefix + "BonusEval", "", textSize);
  eval.alignment = TextAnchor::MiddleLeft;
  eval.color = Color::Black();
  engine::UiRect(eval.Object()).SetAnchors({0.0f, 0.0f}, {0.55f, 1.0f});
  engine::Text& win = AddButtonLabel(bonus, prefix + "BonusWin", "", textSize);
  win.alignment = TextAnchor::MiddleRight;
  win.color = Color::Black();
  engine::UiRect(win.Object()).SetAnchors({0.55f, 0.0f}, {1.0f, 1.0f});
  indicator.bonus = &bonus;
  indicator.bonusEvalLabel = &eval;
  indicator.bonusWinLabel = &win;
  bonus.SetActive(false);
}

// The main hand's result strip, as the smaller hands have theirs.
PellmireWinIndicator& AddMainHandIndicator(SceneObject& handObject) {
  SceneObject& strip = Floating(handObject, "MainHandResult", {0.0f, 34.0f});
  engine::RectTransform& rect = engine::UiRect(strip);
  // Over the cards, clear of the meters under them.
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetSizeDelta({0.0f, 34.0f});
  Picture(strip, Color{0.0f, 0.0f, 0.0f, 0.7f});
  auto& indicator = handObject.AddComponent<PellmireWinIndicator>();
  indicator.container = &strip;
  indicator.evalLabel = &AddButtonLabel(strip, "MainHandEval", "", 22);
  indicator.evalLabel->alignment = TextAnchor::MiddleLeft;
  engine::UiRect(indicator.evalLabel->Object()).SetAnchors({0.0f, 0.0f}, {0.7f, 1.0f});
  indicator.winLabel = &AddButtonLabel(strip, "MainHandWin", "", 22);
  indicator.winLabel->alignment = TextAnchor::MiddleRight;
  engine::UiRect(indicator.winLabel->Object()).SetAnchors({0.7f, 0.0f}, {1.0f, 1.0f});
  strip.SetActive(false);
  return indicator;
}

// A hand's spin button over its cards, its bet marker in the top corner and its bonus form.
void AddHandParts(const HandPieces& pieces, bool mainHand, bool portrait) {
  auto* view = dynamic_cast<PellmireHandInterface*>(pieces.object->GetComponent<HandInterface>());
  if (!view) return;
  const std::string prefix = mainHand ? "MainHand" : pieces.object->Name();
  auto* indicator = dynamic_cast<PellmireWinIndicator*>(view->handIndicator);
  if (mainHand && !indicator) {
    indicator = &AddMainHandIndicator(*pieces.object);
    view->handIndicator = indicator;
  }
  if (indicator && indicator->container) AddBonusForm(*indicator, *indicator->container, prefix, mainHand ? 22 : 14);

  // Centred over the cards, clear of a result strip the hand's row keeps under them.
  const auto* row = pieces.object->GetComponent<engine::HorizontalLayoutGroup>();
  const float stripUnder = row ? static_cast<float>(row->padding.bottom) : 0.0f;
  SceneObject& spin = Floating(*pieces.object, prefix + "SpinButton",
                               mainHand ? engine::Vector2{180.0f, 60.0f} : engine::Vector2{110.0f, 40.0f},
                               {0.0f, stripUnder / 2.0f});
  // Above the tap target that speeds the draw up, which covers the hands, and above its own hand
  // while the tutorial lifts the hands over its shade.
  auto& above = spin.AddComponent<engine::Canvas>();
  above.overrideSorting = true;
  above.sortingOrder = kHandSpinOrder;
  spin.AddComponent<engine::Image>().color = kBonusGold;
  spin.AddComponent<engine::Button>();
  AddLabel(spin, prefix + "SpinLabel", "SPIN", mainHand ? 30 : 20).color = Color::Black();
  auto& spinButton = spin.AddComponent<PellmireSpinButton>();
  // The landscape hands' buttons keep to wide screens; the prompts serve the others.
  spinButton.hideIfTablet = !portrait;
  view->spinButton = &spinButton;
  spin.SetActive(false);

  // Just outside the hand's top right corner, clear of its fifth card.
  SceneObject& marker = Floating(*pieces.object, prefix + "BetMarker", mainHand ? engine::Vector2{40.0f, 30.0f}
                                                                               : engine::Vector2{26.0f, 20.0f});
  engine::RectTransform& rect = engine::UiRect(marker);
  rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  rect.SetAnchoredPosition({4.0f, 0.0f});
  marker.AddComponent<engine::Image>().color = Color{0.05f, 0.1f, 0.35f, 0.9f};
  auto& bet = marker.AddComponent<BetIndicator>();
  bet.betLabel = &AddLabel(marker, prefix + "BetLabel", "", mainHand ? 18 : 12);
  view->betIndicator = &bet;
}

// Rows of the pay-category columns with the normal background and the two bonus ones.
SideCat& AddSideCatRow(const SideCatRowParts& row) {
  row.background.color = Color::Clear();
  const auto background = [&row](const std::string& name, Color colour) -> engine::Image& {
    SceneObject& object = engine::AddUiChild(row.row, name);
    object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::Stretch(object);
    object.SetSiblingIndex(0);
    return Picture(object, colour);
  };
  engine::Image& bonusRight = background("SideCatBonusRight", Color{0.9f, 0.45f, 0.05f, 1.0f});
  engine::Image& bonusLeft = background("SideCatBonusLeft", Color{0.85f, 0.1f, 0.35f, 1.0f});
  engine::Image& normal = background("SideCatNormal", Color{0.85f, 0.85f, 0.75f, 1.0f});
  row.evalLabel.color = Color::Black();
  row.winLabel.color = Color::Black();
  auto& sideCat = row.row.AddComponent<PellmireSideCat>();
  sideCat.SetBackgrounds(&normal, &bonusLeft, &bonusRight);
  return sideCat;
}

// The bet prompt at the title's right end, clear of BUY at its left: the nag picture below the
// maximum bet.
SceneObject& AddBetNag(SceneObject& title) {
  SceneObject& nag = AddFloatingImage(title, "WheelBetNag", {1.0f, 0.5f}, {180.0f, 44.0f});
  engine::UiRect(nag).SetPivot({1.0f, 0.5f});
  auto& image = *nag.GetComponent<engine::Image>();
  image.preserveAspect = false;
  auto& betNag = nag.AddComponent<WheelBetNag>();
  betNag.betNagImage = &image;
  betNag.nagSprite = PellmireSprite("bet_nag");
  betNag.betMaxSprite = PellmireSprite("bet_max");
  image.sprite = betNag.nagSprite;
  AddLabel(nag, "WheelBetNagLabel", "BET MAX: WHEEL", 18).color = Color::White();
  return nag;
}

void AddPellmireParts(const PokerScreenParts& parts, bool portrait) {
  SceneObject& layer = engine::AddUiChild(parts.canvas, "PellmireBonus");
  engine::Stretch(layer);
  layer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  PellmireBonusManager& manager = portrait ? layer.AddComponent<PellmireBonusManager_Portrait>()
                                           : layer.AddComponent<PellmireBonusManager>();
  const BonusPanel panel = portrait ? AddPortraitWheel(parts.pieces.payGrid.area ? *parts.pieces.payGrid.area : layer, manager) : AddLandscapeWheel(layer, manager);
  // The prompts take the win row's slots either side of the win, whose hint and last win are not
  // shown while a spin waits.
  const WinRowPiece& winRow = parts.pieces.winRow;
  const std::array<SceneObject*, 2> slots{winRow.drawHintSlot, winRow.lastWin};
  for (std::size_t side = 0; side < slots.size(); ++side)
    manager.bonusPrompts.push_back(&AddPrompt(slots[side] ? *slots[side] : layer, "BonusPrompt" + std::to_string(side)));
  SceneObject& betNag = AddBetNag(parts.title);

  // The columns stay beside the hands on a wide screen too: the table is the phone's, centred, so
  // moving them in would lay them over the hands.
  AddSideCatColumns(parts, AddSideCatRow,
                    [](SceneObject& object) -> SideCatController& { return object.AddComponent<SideCatController>(); });
  if (auto* tablet = parts.canvas.GetComponent<PellmireTabletLayoutManager>(); tablet && manager.bonusContainer) {
    tablet->featureContentTransform = panel.content;
    tablet->featureBackgroundTransform = panel.background;
    auto& element = *manager.bonusContainer->Object().GetComponent<engine::LayoutElement>();
    element.minHeight = manager.bonusContainer->SizeDelta().y;
    tablet->featureLayoutElement = &element;
  }
  // Both screens carry it: the game menu opens the landscape one on every window.
  AddPellmireTutorial(parts, manager, *panel.container, &betNag);
}

PokerFamily MakePellmireFamily(bool portrait) {
  PokerFamily family = PlainPokerFamily();
  family.sceneBase = std::string(GameName(Game::Pellmire));
  family.addAudio = AddWheelAudio;
  family.addDealer = [](SceneObject& o) -> Dealer& { return o.AddComponent<PellmireDealer>(); };
  family.addHand = [](SceneObject& o) -> Hands::Hand& { return o.AddComponent<PellmireHand>(); };
  family.addHandDisplay = [](SceneObject& o, bool mainHand) -> HandInterface& {
    if (mainHand) return o.AddComponent<PellmireHandInterface>();
    return o.AddComponent<PellmireMiniHandInterface>();
  };
  family.addHandIndicator = [](SceneObject& o) -> HandIndicator& { return o.AddComponent<PellmireWinIndicator>(); };
  family.addHandParts = [portrait](const HandPieces& pieces, bool mainHand) { AddHandParts(pieces, mainHand, portrait); };
  family.addTabletLayout = [](SceneObject& o) -> PokerTabletLayoutManager& {
    return o.AddComponent<PellmireTabletLayoutManager>();
  };
  family.addExtras = [portrait](const PokerScreenParts& parts) { AddPellmireParts(parts, portrait); };
  if (portrait) family.payGridWidth = kPortraitGridWidth;
  return family;
}

}  // namespace

const PokerFamily& PellmirePokerFamily() {
  static const PokerFamily family = MakePellmireFamily(false);
  return family;
}

const PokerFamily& PellmirePortraitPokerFamily() {
  static const PokerFamily family = MakePellmireFamily(true);
  return family;
}

std::vector<PokerScreen> PellmireScreens() {
  return LandscapeAndPortraitScreens(Game::Pellmire, kHands, PellmirePokerFamily(), PellmirePortraitPokerFamily());
}

}  // namespace scenes
