/*
 * Builds the whole one-hand poker screen in code and wires its parts together by pointer. The Game
 * object carries the rules side: audio, paytable, bet limits, dealer and the round's states. The
 * canvas carries what is seen and tapped: meters, cards, buttons and a clear button laid over the
 * hand. GameInterface joins the two by holding the counters and buttons, while the dealer gets the
 * hand and its label. Parts are created before whatever points at them, and the last two root
 * objects must stay last.
 */
#include "scenes/single_play_scene.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/xp_level_progression.h"
#include "engine/audio_clip.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "lobby/game_config.h"
#include "poker/core/game_type_config.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/paytable_values.h"
#include "poker/round/app_audio.h"
#include "poker/round/audio_source_pool.h"
#include "poker/round/basic_hand_eval_audio.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_manager.h"
#include "poker/round/bonus_game.h"
#include "poker/round/card_input_area.h"
#include "poker/round/credit_counter.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/full_fast_draw_strategy.h"
#include "poker/round/draw.h"
#include "poker/round/evaluate.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/incrementing_bet_audio.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/screen_starter.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

// Sizes and offsets in the layout below are in units of this canvas, which the scaler fits to the
// real screen.
constexpr Vector2 kReferenceCanvas{720.0f, 1280.0f};
// Seconds between cards per speed level; the last level deals without waits.
constexpr std::array<float, 4> kTimeBetweenCards{0.2f, 0.12f, 0.06f, 0.0f};
constexpr float kCardWidth = 128.0f;
// About 176.6 units, from a width to height ratio of 0.725.
constexpr float kCardHeight = kCardWidth / 0.725f;

// The asset directory is asked for on each call, so it must be set before the scene is built.
std::filesystem::path AssetPath(const std::string& relative) {
  return std::filesystem::path(engine::Content::AssetDirectory()) / relative;
}

// Makes a new sprite on each call and shares nothing between calls; a caller that wants one sprite
// in several places keeps the pointer, as the card backs do.
std::shared_ptr<const engine::Sprite> UiSprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(
      engine::Sprite{name, {}, AssetPath("sprites/ui/" + name + ".png").string()});
}

std::shared_ptr<const engine::Sprite> CardSprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(
      engine::Sprite{name, {}, AssetPath("sprites/cards/" + name + ".png").string()});
}

// The denomination pictures under the names the panel looks them up by ("25c", "$1").
std::vector<std::shared_ptr<const engine::Sprite>> DenomSprites() {
  // Amounts in cents.
  static constexpr std::array<int, 10> kDenoms{1, 5, 10, 25, 50, 100, 500, 1000, 2500, 10000};
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  for (int denom : kDenoms) {
    // File names differ from lookup names: 25 loads "25c.png", while 500 loads "5dollar.png"
    // because amounts from 100 up are divided down to whole dollars.
    const std::string file =
        denom < 100 ? std::to_string(denom) + "c" : std::to_string(denom / 100) + "dollar";
    sprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{
        GameInterface::DenomImageName(denom), {}, AssetPath("sprites/ui/denom/" + file + ".png").string()}));
  }
  return sprites;
}

// The clip is given its length when it is created, so the path is needed twice: once to measure
// the file and once for the clip itself.
AudioClipRef Clip(const std::string& name) {
  const std::string path = AssetPath("sounds/" + name + ".wav").string();
  return engine::AudioClip::Create(name, engine::AudioClip::WavLength(path), path);
}

// Reuses an existing RectTransform, so it can be called repeatedly on one object without adding a
// second.
engine::RectTransform& Rect(SceneObject& object) {
  if (engine::RectTransform* rect = object.Rect()) return *rect;
  return object.AddComponent<engine::RectTransform>();
}

SceneObject& UiChild(SceneObject& parent, const std::string& name) {
  SceneObject& child = parent.AddChild(name);
  Rect(child);
  return child;
}

// Anchors on the parent's corners with zero offsets make the object fill its parent and follow its
// size.
void Stretch(SceneObject& object) {
  engine::RectTransform& rect = Rect(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

// The size is a wish that a layout group on the parent reads; it does not set the rect itself.
// Each call adds another LayoutElement, so call it once per object and change the returned one for
// anything further.
engine::LayoutElement& Sized(SceneObject& object, float width, float height) {
  auto& element = object.AddComponent<engine::LayoutElement>();
  element.preferredWidth = width;
  element.preferredHeight = height;
  return element;
}

engine::Text& AddText(SceneObject& object, std::string text, int size,
                      TextAnchor alignment = TextAnchor::MiddleCenter) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = alignment;
  // Text must not catch taps, or a button's label would take those meant for the button under it.
  label.raycastTarget = false;
  return label;
}

engine::Text& AddLabel(SceneObject& parent, const std::string& name, std::string text, int size) {
  SceneObject& object = UiChild(parent, name);
  Stretch(object);
  return AddText(object, std::move(text), size);
}

// The sliced image stretches to the given width without distorting its borders and is also the
// area that takes taps. The height matches the 96 units of the button row.
engine::Button& AddButton(SceneObject& parent, const std::string& name, const std::string& label,
                          const std::string& sprite, float width) {
  SceneObject& object = UiChild(parent, name);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSprite(sprite);
  image.type = engine::Image::Type::Sliced;
  Sized(object, width, 96.0f);
  auto& button = object.AddComponent<engine::Button>();
  AddLabel(object, "Label", label, 26);
  return button;
}

// With forced expansion off, children are not spread over spare width but sit together in the
// middle, so each child needs its own preferred size.
engine::HorizontalLayoutGroup& Row(SceneObject& object, float spacing) {
  auto& row = object.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = spacing;
  row.childAlignment = TextAnchor::MiddleCenter;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  return row;
}

// Card faces are looked up by name, rank then suit: "As", "Td", "joker".
class SinglePlayHandInterface : public HandInterface {
public:
  void SetCardSprite(int index, const Card& card) override {
    // Does nothing until the card area has been assigned. The sprite is made anew for each card
    // shown.
    if (swipeableCardsArea) swipeableCardsArea->SetSpriteForCard(index, CardSprite(FaceName(card)));
  }

  // Turns a card into its picture's file name: rank value 8 with suit value 0 gives "Ts". Jokers
  // are answered first, since their rank and suit need not fit the tables. A rank or suit outside
  // the tables gives the card back instead of reading past the arrays.
  static std::string FaceName(const Card& card) {
    if (card.IsJoker()) return "joker";
    static constexpr std::array<char, 13> kRanks{'2', '3', '4', '5', '6', '7', '8',
                                                 '9', 'T', 'J', 'Q', 'K', 'A'};
    // Indexed by the numeric value of the suit, as kRanks is by rank, so the order here must
    // follow the enum's.
    static constexpr std::array<char, 4> kSuits{'s', 'c', 'h', 'd'};
    const int rank = static_cast<int>(card.Rank);
    const int suit = static_cast<int>(card.Suit);
    if (rank < 0 || rank >= 13 || suit < 0 || suit >= 4) return "back";
    // Braces make a string of these two characters; parentheses would pick the constructor that
    // takes a count and a character.
    return std::string{kRanks[static_cast<std::size_t>(rank)], kSuits[static_cast<std::size_t>(suit)]};
  }
};

// Borrowed pointers to components that belong to their scene objects.
struct HandParts {
  Hands::Hand* hand = nullptr;
  engine::Text* label = nullptr;
};

// Makes the result label and, under it, the row of cards with their held markers. The cards, slots
// and markers are built in one loop so that the same index means the same card in swipe.cards and
// heldIndicators.
HandParts BuildHand(SceneObject& content) {
  SceneObject& area = UiChild(content, "HandArea");
  // The label (56), the gap (12) and the cards need 68 units beyond the card height; the rest of
  // the 120 is air around them.
  Sized(area, kReferenceCanvas.x, kCardHeight + 120.0f);
  auto& column = area.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 12;
  column.childAlignment = TextAnchor::MiddleCenter;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;

  SceneObject& labelObject = UiChild(area, "HandLabel");
  Sized(labelObject, kReferenceCanvas.x, 56.0f);
  engine::Text& label = AddText(labelObject, "", 36);

  SceneObject& handObject = UiChild(area, "Hand");
  Sized(handObject, kReferenceCanvas.x - 40.0f, kCardHeight);
  Row(handObject, 8.0f);
  auto& swipe = handObject.AddComponent<SwipeableCards>();
  // One back sprite shared by all slots, used both as the first picture and as the slot's
  // cardBack.
  const auto back = CardSprite("back");
  std::vector<SceneObject*> heldMarkers;
  for (int i = 0; i < Hands::Hand::kCardCount; ++i) {
    SceneObject& card = UiChild(handObject, "Card" + std::to_string(i));
    Sized(card, kCardWidth, kCardHeight);
    auto& image = card.AddComponent<engine::Image>();
    image.sprite = back;
    image.preserveAspect = true;
    auto& slot = card.AddComponent<CardInputArea>();
    slot.cardBack = back;
    swipe.cards.push_back(&slot);

    // The marker sits over the top of the card and lets taps through to it.
    SceneObject& held = UiChild(card, "Held" + std::to_string(i));
    engine::RectTransform& heldRect = Rect(held);
    // Anchored along the card's top edge with the pivot at the top, so the 40 units of height hang
    // down over the card at its full width.
    heldRect.SetAnchors({0, 1}, {1, 1});
    heldRect.SetPivot({0.5f, 1.0f});
    heldRect.SetSizeDelta({0, 40});
    auto& heldImage = held.AddComponent<engine::Image>();
    heldImage.sprite = UiSprite("held");
    heldImage.raycastTarget = false;
    AddLabel(held, "HeldText", "HELD", 24);
    heldMarkers.push_back(&held);
  }
  auto& hand = handObject.AddComponent<Hands::Hand>();
  auto& display = handObject.AddComponent<SinglePlayHandInterface>();
  display.swipeableCardsArea = &swipe;
  // Must stay in card order, because the markers are told apart only by their position in the
  // list.
  display.heldIndicators = heldMarkers;
  return {&hand, &label};
}

// Returns the value's label, which the counters write to. With an empty caption no caption label
// is made and captionText is left untouched, so the caller should start its pointer at null.
engine::Text& Meter(SceneObject& parent, const std::string& name, const std::string& caption,
                    const std::string& sprite, engine::Text** captionText = nullptr) {
  SceneObject& meter = UiChild(parent, name);
  Sized(meter, 220.0f, 90.0f);
  meter.AddComponent<engine::Image>().sprite = UiSprite(sprite);
  if (!caption.empty()) {
    engine::Text& captionLabel = AddLabel(meter, name + "Label", caption, 20);
    // Caption and value both fill the meter; aligning one to the top and the other to the bottom
    // keeps them apart.
    captionLabel.alignment = TextAnchor::UpperCenter;
    if (captionText) *captionText = &captionLabel;
  }
  engine::Text& value = AddLabel(meter, name + "Text", "", 32);
  value.alignment = TextAnchor::LowerCenter;
  return value;
}

void BuildAudio(SceneObject& audio) {
  auto& app = audio.AddComponent<AppAudio>();
  app.click = Clip("click");
  app.betMax = Clip("bet_max");

  SceneObject& game = audio.AddChild("GameAudio");
  auto& bets = game.AddComponent<IncrementingBetAudio>();
  // Clips go in by rising bet, so "bet_1" lands at index 0 and "bet_5" at index 4.
  for (int bet = 1; bet <= 5; ++bet) bets.bets.push_back(Clip("bet_" + std::to_string(bet)));
  bets.betMax = Clip("bet_max");
  game.AddComponent<BasicHandEvalAudio>().sound = Clip("win");
  auto& fastDraw = game.AddComponent<FullFastDrawStrategy>();
  for (int step = 1; step <= 5; ++step)
    fastDraw.FastDrawSounds.push_back(Clip("fast_draw_" + std::to_string(step)));
  // The strategies are found when the controller is created, so it comes after them.
  auto& sounds = game.AddComponent<GameAudio>();
  sounds.hold = Clip("hold");
  sounds.topAward = Clip("top_award");
  sounds.dealtWinningHand = Clip("dealt_win");
  sounds.rollup = Clip("rollup");
  sounds.rollupComplete = Clip("rollup_complete");
  sounds.dealCard = Clip("deal");
  sounds.looser = Clip("lose");
}

}  // namespace

// Adds four root objects in a fixed order: Game, SinglePlayCanvas, Starter and AudioSourcePool.
// The rules side is begun first, then the canvas, and the panel, dealer and states are added once
// the widgets they point to exist.
void BuildSinglePlay(engine::Scene& scene) {
  SceneObject& game = scene.CreateObject("Game");
  BuildAudio(game.AddChild("Audio"));
  game.AddComponent<GameConfig>().game = Game::SinglePlay;
  game.AddComponent<XPLevelProgression>();
  SceneObject& paytableObject = game.AddChild("Paytable");
  auto& paytable = paytableObject.AddComponent<Paytable>();
  PaytableValues::FillPaytable(paytable, Paytable::F0SF0);
  auto& bets = game.AddComponent<BetManager>();
  // The paytable keeps a pointer to the bet manager; both sit under Game, so they live and go
  // together.
  paytable.betLimits = &bets;
  auto& controller = game.AddComponent<PaytableController>();
  // One game type with one paytable, the same Jacks or Better family that the title names.
  controller.gameConfigs = {GameTypeConfig{Paytable::JacksBetter, {&paytable}}};

  // Screen.
  SceneObject& canvasObject = scene.CreateObject("SinglePlayCanvas");
  Rect(canvasObject);
  canvasObject.AddComponent<engine::Canvas>();
  auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = kReferenceCanvas;
  // Halfway between matching the width and matching the height, so neither alone decides the scale
  // on screens of another shape.
  scaler.matchWidthOrHeight = 0.5f;

  SceneObject& background = UiChild(canvasObject, "Background");
  Stretch(background);
  background.AddComponent<engine::Image>().sprite = UiSprite("table_bg");

  SceneObject& content = UiChild(canvasObject, "Content");
  Stretch(content);
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.padding = {20, 20, 60, 40};
  column.spacing = 24;
  column.childAlignment = TextAnchor::UpperCenter;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;

  SceneObject& title = UiChild(content, "Title");
  Sized(title, 680.0f, 60.0f);
  AddText(title, Paytable::GetFamilyTypeString(Paytable::JacksBetter), 40);

  // The table's free space goes above the hand.
  SceneObject& spacer = UiChild(content, "Spacer");
  Sized(spacer, 680.0f, 200.0f).flexibleHeight = 1.0f;

  SceneObject& winRow = UiChild(content, "WinRow");
  Sized(winRow, 680.0f, 90.0f);
  Row(winRow, 0.0f);
  engine::Text& winText = Meter(winRow, "Win", "WIN", "meter_win");

  const HandParts hand = BuildHand(content);

  SceneObject& meters = UiChild(content, "Meters");
  Sized(meters, 680.0f, 90.0f);
  Row(meters, 20.0f);
  engine::Text* creditsCaption = nullptr;
  engine::Text& creditsText = Meter(meters, "Credits", "CREDITS", "meter", &creditsCaption);
  // No caption here, so the bet label is the only text in its meter.
  engine::Text& betText = Meter(meters, "Bet", "", "meter");
  SceneObject& denom = UiChild(meters, "DenomImage");
  Sized(denom, 90.0f, 90.0f);
  auto& denomImage = denom.AddComponent<engine::Image>();
  denomImage.preserveAspect = true;

  SceneObject& buttons = UiChild(content, "Buttons");
  Sized(buttons, 680.0f, 96.0f);
  Row(buttons, 12.0f);
  // Deal and draw share the end of the row. With one of them showing, the widths and three gaps
  // come to 120 + 150 + 150 + 200 + 36 = 656 of the 680 units; both at once would ask for 868.
  engine::Button& speed = AddButton(buttons, "SpeedButton", "SPEED", "button_normal", 120.0f);
  engine::Button& betOne = AddButton(buttons, "BetOneButton", "BET ONE", "button_normal", 150.0f);
  engine::Button& betMax = AddButton(buttons, "BetMaxButton", "BET MAX", "button_normal", 150.0f);
  engine::Button& deal = AddButton(buttons, "DealButton", "DEAL", "button_deal_normal", 200.0f);
  engine::Button& draw = AddButton(buttons, "DrawButton", "DRAW", "button_deal_normal", 200.0f);

  // Over the hand while a deal, draw or count-up runs: a tap finishes it at once.
  SceneObject& jam = UiChild(canvasObject, "JamButton");
  engine::RectTransform& jamRect = Rect(jam);
  // Full width and the middle half of the height, which is 640 of the 1280 reference units,
  // leaving the top and bottom quarters uncovered.
  jamRect.SetAnchors({0, 0.25f}, {1, 0.75f});
  jamRect.SetOffsetMin({0, 0});
  jamRect.SetOffsetMax({0, 0});
  // Fully transparent, but the image still gives the button an area to be tapped.
  jam.AddComponent<engine::Image>().color = Color::Clear();
  engine::Button& jamButton = jam.AddComponent<engine::Button>();

  // Panel and its parts.
  auto& winCounter = winText.Object().AddComponent<CreditCounter>();
  winCounter.counter = &winText;
  auto& creditsCounter = creditsText.Object().AddComponent<CreditLabelCreditCounter>();
  creditsCounter.counter = &creditsText;
  // Not null here, because the credits meter was given a caption.
  creditsCounter.prefixText = creditsCaption;

  auto& speedButton = speed.Object().AddComponent<MultiStageButton>();
  // One stage for each entry of kTimeBetweenCards, so the two lists stay the same length when a
  // speed is added. All stages show the same picture.
  speedButton.stages.assign(kTimeBetweenCards.size(), UiSprite("button_normal"));
  auto& betOneButton = betOne.Object().AddComponent<BetButton>();
  betOneButton.betType = BetButton::BetType::BetOne;
  auto& betMaxButton = betMax.Object().AddComponent<BetButton>();
  betMaxButton.betType = BetButton::BetType::BetMax;

  auto& panel = game.AddComponent<GameInterface>();
  panel.timeBetweenCards.assign(kTimeBetweenCards.begin(), kTimeBetweenCards.end());
  panel.winCounter = &winCounter;
  panel.creditsCounter = &creditsCounter;
  panel.betCounter = &betText;
  panel.dealBtn = &deal;
  panel.drawBtn = &draw;
  panel.jamBtn = &jamButton;
  panel.speedBtn = &speedButton;
  panel.betBtns = {&betOneButton, &betMaxButton};
  panel.denomImages = DenomSprites();
  panel.betDenomImage = &denomImage;
  // Comes after the assignments above, so the panel already has its bet label, denomination
  // pictures and image when it is called.
  panel.SetBetDenomAmount();

  // Round.
  auto& dealer = game.AddComponent<Dealer>();
  dealer.hands = {hand.hand};
  // Deal and draw results share one label, so the later text replaces the earlier.
  dealer.dealHandLabel = hand.label;
  dealer.drawHandLabel = hand.label;

  SceneObject& states = game.AddChild("States");
  auto& machine = states.AddComponent<StateManager>();
  // Each state gets its own child object. The braces are evaluated left to right, so the children
  // are also created in the order listed.
  machine.gameStates = {
      &states.AddChild("Idle").AddComponent<Idle>(),
      &states.AddChild("Deal").AddComponent<States::Deal>(),
      &states.AddChild("Hold").AddComponent<Hold>(),
      &states.AddChild("Draw").AddComponent<States::Draw>(),
      &states.AddChild("Evaluate").AddComponent<Evaluate>(),
      &states.AddChild("Rollup").AddComponent<States::Rollup>(),
      &states.AddChild("BonusGame").AddComponent<BonusGame>(),
  };
  // Set only now because the controller was made before the state machine existed.
  controller.roundStarter = &machine;

  // Last, so every other part of the screen has started before the first round begins.
  scene.CreateObject("Starter").AddComponent<ScreenStarter>();
  // The pool moves itself out of the scene when it is created, so it is the last root: the
  // objects after it would otherwise miss their creation step.
  scene.CreateObject("AudioSourcePool").AddComponent<AudioSourcePool>();
}

}  // namespace scenes
