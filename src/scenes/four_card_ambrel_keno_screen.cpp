/*
 * Adds the four-card scarab game's own pieces to a keno screen whose common parts are already
 * built. AddFourCardAmbrelBonusParts does most of the work: it creates the dimmers, the bonus
 * counters, the multiplier frame and the door, and stores pointers to them in the panel, board and
 * animation components that run them. The dimmers are also returned, and AddFourCardAmbrelGame
 * copies them into the game, so the bonus parts have to be made first. The cell and ball helpers
 * each dress one object with its pictures and a scarab that starts switched off.
 */
#include "scenes/four_card_ambrel_keno_screen.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/ambrel_screen_safe_area.h"
#include "keno/games/ambrel_sprite_numbers.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "keno/games/four_card_ambrel_bonus_animation.h"
#include "keno/games/four_card_ambrel_game_interface.h"
#include "keno/games/four_card_ambrel_keno_board_value.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "keno/games/four_card_ambrel_paytable_board.h"
#include "keno/games/scarab_animate.h"
#include "scenes/ambrel_keno_screen.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/screen_widgets.h"
#include "shell/credit_counter.h"

namespace scenes {

using engine::Color;
using engine::SceneObject;

namespace {

// The bonus door over the whole table, its artworks and the bonus win on it, and the large
// multiplier above it; it stands open and off until the bonus closes it.
void BuildFourCardAmbrelDoor(SceneObject& canvas) {
  // The animation sits on this holder and the large multiplier is a sibling of the door. The door
  // can therefore be moved or switched off without taking either of them along.
  SceneObject& holder = engine::AddUiChild(canvas, "BonusDoorLayer");
  engine::Stretch(holder);
  auto& animation = holder.AddComponent<FourCardAmbrelBonusAnimation>();
  SceneObject& door = engine::AddUiChild(holder, "BonusDoor");
  engine::Stretch(door);
  // At y 0 the stretched door covers the table; OpenPosition is the offset at which it stands
  // open.
  engine::UiRect(door).SetAnchoredPosition({0.0f, FourCardAmbrelBonusAnimation::OpenPosition});
  auto& image = door.AddComponent<engine::Image>();
  image.color = Color{0.22f, 0.14f, 0.05f, 1.0f};
  animation.bonusPanel = &image;
  // Each artwork is the pair of door halves of its kind.
  auto artwork = [&door](const std::string& name, const std::string& kind) {
    // The halves are anchored from 0 to 0.5 and from 0.5 to 1 of the width with no extra size, so
    // they meet in the middle at any screen size. The kind "start" loads door_start_left and
    // door_start_right. The returned parent switches both halves together.
    SceneObject& object = engine::AddUiChild(door, name);
    engine::Stretch(object);
    for (const bool right : {false, true}) {
      SceneObject& half = engine::AddUiChild(object, name + (right ? "Right" : "Left"));
      engine::UiRect(half).SetAnchors({right ? 0.5f : 0.0f, 0.0f}, {right ? 1.0f : 0.5f, 1.0f});
      engine::UiRect(half).SetSizeDelta({0, 0});
      auto& picture = half.AddComponent<engine::Image>();
      picture.sprite = FolderSprite("ambrel", "door_" + kind + (right ? "_right" : "_left"));
      picture.raycastTarget = false;
    }
    return &object;
  };
  animation.startSprite = artwork("DoorStart", "start");
  animation.finalWinSprite = artwork("DoorWin", "win");
  animation.finalNoWinSprite = artwork("DoorNoWin", "nowin");
  // A child of the start artwork, so the multiplier is seen only while that artwork is.
  SceneObject& startMulti = engine::AddUiChild(*animation.startSprite, "DoorStartMultiplier");
  engine::UiRect(startMulti).SetAnchors({0.35f, 0.6f}, {0.65f, 0.75f});
  engine::UiRect(startMulti).SetSizeDelta({0, 0});
  animation.startMulti = &startMulti.AddComponent<engine::Image>();
  animation.startMulti->preserveAspect = true;
  // The digits hang on the door itself rather than on one artwork, so they travel with the door
  // whichever artwork is showing.
  auto& digits = door.AddComponent<AmbrelSpriteNumbers>();
  digits.numberSprites = AmbrelDigitPictures();
  digits.numbers = AddAmbrelDoorDigits(door);
  animation.spriteNumbers = &digits;
  SceneObject& multiplier = engine::AddUiChild(holder, "LargeMultiplier");
  engine::UiRect(multiplier).SetAnchors({0.0f, 0.55f}, {1.0f, 0.75f});
  engine::UiRect(multiplier).SetSizeDelta({0, 0});
  auto& large = multiplier.AddComponent<engine::Image>();
  large.preserveAspect = true;
  large.raycastTarget = false;
  animation.largeMultiplier = &large;
}

// The sprites for 3, 4 and 5 in that order, so a multiplier's index is its value minus 3: a
// multiplier of 4 is at index 1. With the suffix "_glow" the first one is multiplier_3_glow.
std::vector<std::shared_ptr<const engine::Sprite>> MultiplierSprites(const std::string& suffix) {
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  for (int multiplier = 3; multiplier <= 5; ++multiplier)
    sprites.push_back(FolderSprite("ambrel", "multiplier_" + std::to_string(multiplier) + suffix));
  return sprites;
}

// The board's frame, the prompt it hides in the bonus and the multipliers.
void DressFourCardAmbrelBoard(const KenoScreenParts& built, FourCardAmbrelKenoCardDisplayController& board,
                              SceneObject& multiplierBox) {
  auto& border = built.board.AddComponent<engine::Image>();
  border.raycastTarget = false;
  board.borderSmall = FolderSprite("ambrel", "border_small");
  board.borderLarge = FolderSprite("ambrel", "border_large");
  // The board starts in its small frame; both frames are kept on the controller so that it can
  // swap them.
  border.sprite = board.borderSmall;
  board.border = &border;
  board.betNagTop = built.promptLine;
  board.multiplierSprites = MultiplierSprites("");
  board.multiplierSpritesWithGlow = MultiplierSprites("_glow");
  SceneObject& image = engine::AddUiChild(multiplierBox, "BonusMultiplierImage");
  engine::Stretch(image);
  // No sprite is set yet, as the multiplier is not known before a bonus. It comes from
  // multiplierSprites, while the large multiplier over the table uses the glowing set.
  board.bonusMultiplierBoxImage = &image.AddComponent<engine::Image>();
  board.bonusMultiplierBoxImage->preserveAspect = true;
}

// Over each card's pay row: its card button is hidden through the bonus.
std::vector<SceneObject*> AddCardDimmers(const EightCardKenoPaytableBoard& rows) {
  // One dimmer for each row in the order of rows.cards. The game reads the list by card index, so
  // this order must not change.
  std::vector<SceneObject*> dimmers;
  for (EightCardKenoPaytableBoardRow* row : rows.cards) {
    SceneObject& dimmer = engine::AddUiChild(row->Object(), "CardDimmer");
    // Takes the dimmer out of the row's layout. Otherwise a layout group would give it a place
    // among the row's columns instead of letting it stretch over them.
    dimmer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::Stretch(dimmer);
    dimmer.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.6f};
    dimmer.SetActive(false);
    dimmers.push_back(&dimmer);
  }
  return dimmers;
}

}  // namespace

// The cell's number label has to exist and hold its text already, because the scarab's name is
// made from it: the cell for 7 gets "Scarab7".
void AddFourCardAmbrelScarab(FourCardAmbrelKenoBoardValue& cell) {
  SceneObject& scarab = engine::AddUiChild(cell.Object(), "Scarab" + cell.number->text);
  scarab.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(scarab);
  auto& image = scarab.AddComponent<engine::Image>();
  image.sprite = FolderSprite("ambrel", "scarab");
  image.raycastTarget = false;
  image.preserveAspect = true;
  // It walks: legs one way, at rest, the other way, at rest.
  scarab.AddComponent<ScarabAnimate>().animatedImages = {image.sprite, FolderSprite("ambrel", "scarab_1"), image.sprite,
                                                         FolderSprite("ambrel", "scarab_2")};
  scarab.SetActive(false);
  cell.scarab = &scarab;
}

// Stores the plain, hit and gold pictures on the ball, which switches between them itself, and
// returns it as the base type that the pay row works with.
EightCardPaytableBoardRowDrawBall& AddFourCardAmbrelRowBall(SceneObject& object) {
  auto& ball = object.AddComponent<FourCardAmbrelBoardRowDrawBall>();
  ball.normalBall = FolderSprite("ambrel", "ball");
  ball.hitBall = FolderSprite("ambrel", "ball_hit");
  ball.goldBall = FolderSprite("ambrel", "ball_gold");
  SceneObject& scarab = engine::AddUiChild(object, "BallScarab");
  scarab.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(scarab);
  auto& image = scarab.AddComponent<engine::Image>();
  image.sprite = FolderSprite("ambrel", "scarab");
  image.raycastTarget = false;
  image.preserveAspect = true;
  scarab.SetActive(false);
  ball.Scarab = &scarab;
  return ball;
}

void AddAmbrelScreenSafeArea(SceneObject& content, engine::Canvas& canvas) {
  content.AddComponent<AmbrelScreenSafeArea>().canvas = &canvas;
}

// Dimmers are copied up to the shorter of the two lists. When the bonus parts were not built the
// list is empty and the game's entries stay as they were constructed.
KenoGame& AddFourCardAmbrelGame(SceneObject& object, const FourCardAmbrelBonusParts& bonus) {
  auto& game = object.AddComponent<FourCardAmbrelKenoGame>();
  for (std::size_t card = 0; card < game.cardDimmers.size() && card < bonus.cardDimmers.size(); ++card)
    game.cardDimmers[card] = bonus.cardDimmers[card];
  // Each badge picture is named by the card's letter in lower case, so letter A gives
  // keno_badge_a. The entry at kSharedBadge is for a number that more than one card has marked.
  for (int card = 0; card < FourCardAmbrelKenoGame::kCards; ++card)
    game.boardBadges[static_cast<std::size_t>(card)] =
        UiSprite(std::string("keno_badge_") + static_cast<char>(std::tolower(KenoCard::kLetters[card])));
  game.boardBadges[FourCardAmbrelKenoBoardValue::kSharedBadge] = UiSprite("keno_badge_shared");
  return game;
}

// Needs both the four-card panel and the four-card board. If either cast fails, nothing is built
// and the returned dimmer list is empty.
FourCardAmbrelBonusParts AddFourCardAmbrelBonusParts(const KenoScreenParts& built) {
  FourCardAmbrelBonusParts bonus;
  auto* ambrelPanel = dynamic_cast<FourCardAmbrelGameInterface*>(&built.panel);
  auto* board = dynamic_cast<FourCardAmbrelKenoCardDisplayController*>(built.multiBoard);
  if (!ambrelPanel || !board) return bonus;
  FourCardAmbrelGameInterface& panel = *ambrelPanel;
  if (engine::Canvas* canvas = built.canvas.GetComponent<engine::Canvas>()) AddAmbrelScreenSafeArea(built.content, *canvas);
  if (built.cardRows) bonus.cardDimmers = AddCardDimmers(*built.cardRows);
  // In the play bar's place during the bonus: rounds played and remaining, the bonus win and its
  // total, and the multiplier.
  SceneObject& buttons = built.playBar;
  // Placed directly after the play bar among the content's children, so that when the bar is
  // switched off and the group on, the group takes the same spot in the layout.
  SceneObject& group = engine::AddUiChild(built.content, "BonusGroup");
  group.SetSiblingIndex(buttons.SiblingIndex() + 1);
  engine::AddPreferredSize(group, kPortraitContentWidth, 96.0f);
  engine::AddRow(group, 8.0f);
  // Makes a captioned cell; "BonusPlayed" gives BonusPlayedCell with the label BonusPlayedCaption
  // inside it.
  auto cell = [&group](const std::string& name, const std::string& caption) -> SceneObject& {
    SceneObject& cell = engine::AddUiChild(group, name + "Cell");
    engine::AddPreferredSize(cell, 140.0f, 96.0f);
    AddLabel(cell, name + "Caption", caption, 18).alignment = engine::TextAnchor::UpperCenter;
    return cell;
  };
  // Puts a row of picture digits in the lower three quarters of a cell, leaving the top for the
  // caption. The number of places limits what can be shown: two are enough for twelve rounds, and
  // seven reach 9,999,999.
  auto digits = [](SceneObject& cell, const std::string& name, int places) -> AmbrelSpriteNumbers& {
    const AmbrelDigitRow made = AddAmbrelDigitRow(cell, name, places, 30.0f, 48.0f);
    SceneObject& row = *made.row;
    engine::UiRect(row).SetAnchors({0.0f, 0.0f}, {1.0f, 0.75f});
    engine::UiRect(row).SetSizeDelta({0, 0});
    auto& numbers = row.AddComponent<AmbrelSpriteNumbers>();
    numbers.numbers = made.digits;
    numbers.numberSprites = AmbrelDigitPictures();
    return numbers;
  };
  panel.playsCompleted = &digits(cell("BonusPlayed", "PLAYED"), "BonusPlayedDigit", 2);
  panel.playsRemaining = &digits(cell("BonusRemaining", "REMAINING"), "BonusRemainingDigit", 2);
  SceneObject& bonusDisplay = cell("BonusDisplay", "BONUS WIN");
  engine::Text& bonusWin = AddLabel(bonusDisplay, "BonusWinText", "0", 34);
  // The counter sits on the label's own object and writes into that label, so the bonus win can
  // count up.
  auto& bonusWinCounter = bonusWin.Object().AddComponent<CreditCounter>();
  bonusWinCounter.counter = &bonusWin;
  panel.bonusWinCounter = &bonusWinCounter;
  // The final figure shares its cell with the running text above, so the two are not meant to be
  // seen at the same time.
  panel.finalBonus = &digits(bonusDisplay, "BonusFinalDigit", 7);
  panel.bonusDisplay = &bonusDisplay;
  panel.totalBonus = &digits(cell("BonusTotal", "TOTAL"), "BonusTotalDigit", 7);
  SceneObject& multiplierFrame = engine::AddUiChild(group, "BonusMultiplierFrame");
  engine::AddPreferredSize(multiplierFrame, 96.0f, 96.0f);
  panel.multiplierBox = &multiplierFrame;
  // The frame is what the panel switches on and off, while this box inside it holds the picture
  // that the board sets.
  SceneObject& multiplierBox = engine::AddUiChild(multiplierFrame, "BonusMultiplierBox");
  engine::Stretch(multiplierBox);
  // The title's scarab on the play bar's start button, in its corner beside START.
  SceneObject& start = built.panel.startButton ? built.panel.startButton->Object() : buttons;
  SceneObject& scarab = engine::AddUiChild(start, "PanelScarab");
  scarab.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // Pinned to the top right corner and then moved 10 units left and down, which holds whatever
  // size the button has.
  engine::UiRect(scarab).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  engine::UiRect(scarab).SetSizeDelta({28.0f, 28.0f});
  engine::UiRect(scarab).SetAnchoredPosition({-10.0f, -10.0f});
  auto& scarabImage = scarab.AddComponent<engine::Image>();
  scarabImage.sprite = FolderSprite("ambrel", "scarab");
  scarabImage.raycastTarget = false;
  scarabImage.preserveAspect = true;
  panel.scarab = &scarab;
  panel.bonusUIGroup = &group;
  panel.playBar = &buttons;
  // Off until a bonus begins; the play bar is the one that shows in normal play.
  group.SetActive(false);
  BuildFourCardAmbrelDoor(built.canvas);
  DressFourCardAmbrelBoard(built, *board, multiplierBox);
  return bonus;
}

}  // namespace scenes
