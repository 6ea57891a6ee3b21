/*
 * Builds the tutorial overlay that lies over a poker screen and hands it to the game panel. A
 * shared skeleton comes first: a touch-blocking root, the table, five main cards, the win meter,
 * four step panels and the deal arrow. Two of the three tutorial variants then add their own parts
 * to that table. The code here only creates objects, stores pointers to them in the tutorial
 * component and binds buttons to its methods, so moving from step to step is left to that
 * component. The overlay is left inactive at the end.
 */
#include "scenes/poker_tutorial_scene.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/round/game_interface.h"
#include "scenes/button_binding.h"
#include "scenes/card_sprites.h"
#include "scenes/overlay_place.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"
#include "shell/credit_counter.h"
#include "shell/game.h"
#include "tutorials/glm_tutorial.h"
#include "tutorials/vl_tutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// The steps are wider than the cards: 130 against 120 leaves a gap of 10 between main cards, 92
// against 84 a gap of 8 between small ones. Five main cards span 4 * 130 + 120 = 640 units.
constexpr Vector2 kCardSize{120.0f, 168.0f};
constexpr Vector2 kSmallCardSize{84.0f, 118.0f};
constexpr float kCardStep = 130.0f;
constexpr float kSmallCardStep = 92.0f;
// Heights count down from the table's top edge, hence the negative values.
constexpr float kMainCardsY = -700.0f;
constexpr float kButtonsY = -1060.0f;

// A child placed from the top centre of its parent.
SceneObject& Place(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  // Both anchors are the same point, so the size delta is the object's full size and does not
  // stretch with the parent.
  SceneObject& object = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

// Starts with no size because the picture decides it: AddArrowPicture answers the size that is
// then set. Arrows start hidden, and the caller keeps the pointer to show them.
SceneObject& Arrow(SceneObject& parent, const std::string& name, Vector2 position,
                   ArrowPoint point = ArrowPoint::Down) {
  SceneObject& arrow = Place(parent, name, position, {});
  engine::UiRect(arrow).SetSizeDelta(AddArrowPicture(arrow, point));
  arrow.SetActive(false);
  return arrow;
}

// An empty onClick adds no binding, which gives a button that shows its look and label but starts
// nothing.
engine::Button& Button(SceneObject& parent, const std::string& name, const std::string& label, Vector2 position,
                       std::function<void()> onClick) {
  SceneObject& object = Place(parent, name, position, {220.0f, 90.0f});
  object.AddComponent<engine::Image>().sprite = UiSprite("button_deal_normal");
  auto& button = object.AddComponent<engine::Button>();
  AddButtonLook(button, "button_deal_normal", "button_deal_disabled");
  AddLabel(object, "Label", label, 28);
  if (onClick) object.AddComponent<ButtonBinding>().onClick = std::move(onClick);
  return button;
}

// Slot 2 is the centre of the row. With a step of 130, slot 0 lies at -260 and slot 4 at 260.
float CardX(int position, float step) { return static_cast<float>(position - 2) * step; }

// A row of five card images showing the back, named prefix0 .. prefix4.
std::array<engine::Image*, CardavelTutorial::kCards> CardRow(SceneObject& parent, const std::string& prefix,
                                                            float y, Vector2 size, float step) {
  std::array<engine::Image*, CardavelTutorial::kCards> row{};
  for (int i = 0; i < CardavelTutorial::kCards; ++i) {
    SceneObject& card = Place(parent, prefix + std::to_string(i), {CardX(i, step), y}, size);
    auto& image = card.AddComponent<engine::Image>();
    // The other hands too show the tutorial's one back, which tells a held card from a hidden one.
    image.sprite = CardBackSprite(false);
    row[static_cast<std::size_t>(i)] = &image;
  }
  return row;
}

// Gives each main card its face image, held marker and arrow under one index, so card, hold and
// arrow in the tutorial always speak of the same slot. Markers and arrows start hidden.
void BuildMainCards(SceneObject& cards, CardavelTutorial& tutorial) {
  tutorial.card = CardRow(cards, "TutorialCard", kMainCardsY, kCardSize, kCardStep);
  // Indexed by card slot. The null at 0 stands for the first card, which has no hold method.
  const std::array<void (CardavelTutorial::*)(), CardavelTutorial::kCards> holds{
      nullptr, &CardavelTutorial::HoldCard1, &CardavelTutorial::HoldCard2, &CardavelTutorial::HoldCard3,
      &CardavelTutorial::HoldCard4};
  for (int i = 0; i < CardavelTutorial::kCards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    SceneObject& face = tutorial.card[at]->Object();
    // Every card takes its tap, so a tap on the one without a hold goes nowhere else.
    face.AddComponent<engine::Button>();
    // The method pointer is copied, since the local array is gone when the tap comes. The tutorial
    // is held by reference, which works because it is a component of the root above these cards.
    if (const auto hold = holds[at]) face.AddComponent<ButtonBinding>().onClick = [&tutorial, hold] { (tutorial.*hold)(); };
    SceneObject& marker = Place(cards, "TutorialHold" + std::to_string(i), {CardX(i, kCardStep), kMainCardsY - 100.0f},
                                {kCardSize.x, 30.0f});
    AddText(marker, "HELD", 22);
    marker.SetActive(false);
    tutorial.hold[at] = &marker;
    tutorial.arrow[at] = &Arrow(cards, "TutorialArrow" + std::to_string(i), {CardX(i, kCardStep), kMainCardsY + 110.0f});
  }
}

// Only panel 0 starts active, so the overlay opens on the first step. Each panel fills the table,
// which keeps positions inside it equal to positions on the table.
SceneObject& Panel(SceneObject& table, int index) {
  SceneObject& panel = engine::AddUiChild(table, "TutorialStep" + std::to_string(index));
  engine::Stretch(panel);
  panel.SetActive(index == 0);
  return panel;
}

// Builds the four steps in order: deal, hold and draw, a second deal and draw, collect. Their main
// buttons share one position, so where a panel holds two of them, one starts hidden.
void BuildPanels(SceneObject& table, CardavelTutorial& tutorial) {
  const Vector2 buttonAt{0.0f, kButtonsY};
  SceneObject& deal = Panel(table, 0);
  tutorial.dealButton1 = &Button(deal, "TutorialDealButton", "DEAL", buttonAt, [&tutorial] { tutorial.DealStep1(); });

  SceneObject& hold = Panel(table, 1);
  // The idle DRAW has no callback and is not interactable. The live one lies in the same place,
  // hidden.
  tutorial.drawButton1 = &Button(hold, "TutorialDrawButtonIdle", "DRAW", buttonAt, nullptr);
  tutorial.drawButton1->interactable = false;
  tutorial.drawButtonStep2 = &Button(hold, "TutorialDrawButton", "DRAW", buttonAt, [&tutorial] { tutorial.DrawStep2(); });
  tutorial.drawButtonStep2->Object().SetActive(false);

  SceneObject& jacks = Panel(table, 2);
  tutorial.dealButtonStep3 =
      &Button(jacks, "TutorialDealButton2", "DEAL", buttonAt, [&tutorial] { tutorial.DealStep3(); });
  // Takes the place of this panel's DEAL button and therefore starts hidden.
  tutorial.drawButtonStep3 =
      &Button(jacks, "TutorialDrawButton2", "DRAW", buttonAt, [&tutorial] { tutorial.DrawStep3(); });
  tutorial.drawButtonStep3->Object().SetActive(false);

  SceneObject& collect = Panel(table, 3);
  SceneObject& award = Place(collect, "TutorialAwardText", {0.0f, -640.0f}, {600.0f, 80.0f});
  tutorial.tutorialAwardLabel = &AddText(award, "", 56);
  tutorial.collectButton =
      &Button(collect, "TutorialCollectButton", "COLLECT", buttonAt, [&tutorial] { tutorial.CompleteTutorial(); });
  // The positions here must match the indexes given to Panel, and BuildGLMParts reads entry 2 to
  // find the panel its button belongs in.
  tutorial.Steps = {&deal, &hold, &jacks, &collect};
}

// The overlay every variant shares: the table, the main hand, the instruction, the win meter,
// the panels and the deal arrow. Answers the table.
SceneObject& BuildOverlay(SceneObject& root, CardavelTutorial& tutorial) {
  // Takes every touch the overlay's own controls leave, so none reaches the game under it.
  auto& blocker = root.AddComponent<engine::Image>();
  blocker.color = Color::Clear();
  root.AddComponent<engine::CanvasGroup>();

  SceneObject& table = engine::AddUiChild(root, "TutorialTable");
  engine::Stretch(table);
  table.AddComponent<engine::Image>().color = Color{0.02f, 0.25f, 0.12f, 1.0f};
  table.AddComponent<engine::CanvasGroup>();
  tutorial.tableObjects = &table;

  // Below the game's title row, where a family shows its own pieces over the table.
  SceneObject& instruction = Place(table, "TutorialText", {0.0f, -240.0f}, {660.0f, 130.0f});
  tutorial.instructionalText = &AddText(instruction, "", 30);

  SceneObject& cards = engine::AddUiChild(table, "TutorialCards");
  engine::Stretch(cards);
  tutorial.cardObjects = &cards;
  BuildMainCards(cards, tutorial);

  SceneObject& win = Place(table, "TutorialWinText", {0.0f, -900.0f}, {300.0f, 60.0f});
  // The counter shows and hides the meter through it.
  win.AddComponent<engine::CanvasGroup>();
  auto& winCounter = win.AddComponent<CreditCounter>();
  winCounter.counter = &AddText(win, "", 40);
  winCounter.prefix = "WIN ";
  tutorial.winCounter = &winCounter;

  BuildPanels(table, tutorial);
  // A child of the table and not of a step panel, so switching panels does not hide it.
  tutorial.dealArrow = &Arrow(table, "TutorialDealArrow", {0.0f, kButtonsY + 70.0f});
  tutorial.cardBack = CardBackSprite(false);
  return table;
}

// Needs the panels already built, because it looks up the third step. Its button is centred 230
// units left of DEAL, and at 220 wide that leaves a gap of 10 between the two.
void BuildGLMParts(SceneObject& table, GLMTutorial& tutorial) {
  SceneObject& jacks = *tutorial.Steps[2];
  // The overlay's own: the game's bet max would bet and deal a live round.
  tutorial.betMaxButton =
      &Button(jacks, "TutorialBetMaxButton", "BET MAX", {-230.0f, kButtonsY}, [&tutorial] { tutorial.BetMaxPressed(); });
  tutorial.betMaxArrow = &Arrow(table, "TutorialBetMaxArrow", {-230.0f, kButtonsY + 70.0f});
  // Placed so that the display's fixed position in it lands on the first card.
  SceneObject& place = Place(table, "TutorialMultiplierPlace", {CardX(0, kCardStep) - 498.0f, kMainCardsY + 673.0f},
                             {0.0f, 0.0f});
  tutorial.glmMultiplierObjectTutorialParent = place.Rect();
}

CardavelTutorial::Picture Face(const char* key) { return engine::Sprite::Named(key); }

// Keeps the order of the keys, so key i is the face for card slot i.
std::array<CardavelTutorial::Picture, CardavelTutorial::kCards> Faces(std::array<const char*, 5> keys) {
  std::array<CardavelTutorial::Picture, CardavelTutorial::kCards> faces;
  for (std::size_t i = 0; i < keys.size(); ++i) faces[i] = Face(keys[i]);
  return faces;
}

// Builds the places for one hand's multipliers around the height y of its row: current 30 above,
// next 30 below, and the label 70 below. All share x = 260 + 70 = 330.
TutorialHandMultiplier HandMultiplier(SceneObject& table, const std::string& name, float y) {
  TutorialHandMultiplier display;
  // Over the right end of the hand, inside the phone's width.
  const float x = CardX(4, kCardStep) + 70.0f;
  SceneObject& next = Place(table, name + "NextPlace", {x, y - 30.0f}, {48.0f, 48.0f});
  SceneObject& current = Place(table, name + "CurrentPlace", {x, y + 30.0f}, {48.0f, 48.0f});
  // Next comes first and current second; the order carries the meaning, as the two places are
  // otherwise alike.
  display.multiplierTransforms = {next.Rect(), current.Rect()};
  SceneObject& label = Place(table, name + "NextHandLabel", {x, y - 70.0f}, {80.0f, 24.0f});
  display.nextHandLabel = &label.AddComponent<engine::Image>();
  display.nextHandLabel->sprite = FolderSprite("varnel", "next_hand");
  label.SetActive(false);
  return display;
}

// Adds two rows of smaller cards above the main hand, the faces they draw in each round, and a
// multiplier display and arrows for each of the three hands. The small rows are 140 apart, which
// leaves 22 between cards 118 high.
void BuildVLParts(SceneObject& table, VLTutorial& tutorial) {
  const float twoY = -380.0f;
  const float threeY = -520.0f;
  tutorial.handTwo = CardRow(table, "TutorialHandTwoCard", twoY, kSmallCardSize, kSmallCardStep);
  tutorial.handThree = CardRow(table, "TutorialHandThreeCard", threeY, kSmallCardSize, kSmallCardStep);
  // The aces held at 1, 3 and 4 make three of a kind; the jacks held at 1 and 2 make jacks
  // or better.
  tutorial.handTwoFirstDraw = Faces({"5s", "Ac", "9d", "Ah", "Ad"});
  tutorial.handThreeFirstDraw = Faces({"Kd", "Ac", "3c", "Ah", "Ad"});
  tutorial.handTwoSecondDraw = Faces({"4d", "Jc", "Js", "9h", "6c"});
  tutorial.handThreeSecondDraw = Faces({"Qh", "Jc", "Js", "3d", "8s"});
  // Main hand first, then two and three, the same order as the rows of draw indicators below.
  tutorial.multipliers = {HandMultiplier(table, "TutorialMainMultiplier", kMainCardsY),
                          HandMultiplier(table, "TutorialHandTwoMultiplier", twoY),
                          HandMultiplier(table, "TutorialHandThreeMultiplier", threeY)};
  tutorial.multiplierSprites = {FolderSprite("varnel", "multiplier_2_next"), FolderSprite("varnel", "multiplier_4_next")};
  SceneObject& multiplier = Place(table, "TutorialMultiplierTemplate", {0.0f, 0.0f}, {48.0f, 48.0f});
  // Takes no touches, so a multiplier lying over the table does not catch a tap.
  multiplier.AddComponent<engine::Image>().raycastTarget = false;
  multiplier.SetActive(false);
  tutorial.multiplierTemplate = &multiplier;

  // The row arrows stand left of the first card, at -260 - 90 = -350, and point right towards
  // their hand.
  const float left = CardX(0, kCardStep) - 90.0f;
  const ArrowPoint right = ArrowPoint::Right;
  tutorial.dealIndicatorOne = &Arrow(table, "TutorialDealIndicatorOne", {left, kMainCardsY}, right);
  tutorial.dealIndicatorTwo = &Arrow(table, "TutorialDealIndicatorTwo", {left, kMainCardsY}, right);
  // Index 0 is the main hand, 1 and 2 the smaller ones. Each row gets two arrows in the same spot,
  // both hidden at first.
  const std::array<float, VLTutorial::kHands> rows{kMainCardsY, twoY, threeY};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string hand = std::to_string(i);
    tutorial.drawIndicatorsOne[i] = &Arrow(table, "TutorialDrawIndicatorOne" + hand, {left, rows[i]}, right);
    tutorial.drawIndicatorsTwo[i] = &Arrow(table, "TutorialDrawIndicatorTwo" + hand, {left, rows[i]}, right);
  }
}

// The component has to exist before the overlay, which fills its fields, and the overlay before
// the variant's parts, which use its table and steps. The type tests are made at compile time
// because the part builders accept only their own tutorial type.
template <typename T>
T& BuildTutorial(engine::Scene& scene, GameInterface& panel) {
  SceneObject& root = AddPortraitCanvas(scene, "PokerTutorial", kPokerTutorialSortingOrder);
  T& tutorial = root.AddComponent<T>();
  SceneObject& table = BuildOverlay(root, tutorial);
  if constexpr (std::is_same_v<T, GLMTutorial>) BuildGLMParts(table, tutorial);
  if constexpr (std::is_same_v<T, VLTutorial>) {
    BuildVLParts(table, tutorial);
    // Takes the panel's counter as it stands now, so the panel must have it before the tutorial is
    // built.
    tutorial.creditsMetre = panel.creditsCounter;
  }
  panel.tutorial = &tutorial;
  root.SetActive(false);
  return tutorial;
}

}  // namespace

// Picks the tutorial by game and hand count together; GLM with one hand gets one, GLM with three
// does not. A screen that matches no case gets no overlay and its panel's tutorial field is left
// as it was.
void AddPokerTutorial(const PokerScreenParts& parts, GameInterface& panel) {
  const PokerScreen& screen = parts.screen;
  if (screen.game == Game::SinglePlay && screen.hands == 1)
    BuildTutorial<CardavelTutorial>(parts.scene, panel);
  else if (screen.game == Game::GLM && screen.hands == 1)
    BuildTutorial<GLMTutorial>(parts.scene, panel);
  else if (screen.game == Game::VL && screen.hands == 3)
    BuildTutorial<VLTutorial>(parts.scene, panel);
}

}  // namespace scenes
