/*
 * Builds the single-card Ambrel Keno table in code and connects its parts. BuildAmbrelKenoScreen
 * makes the Game object with its settings, then the portrait column from title to footer, then the
 * layers above it: balls, doors and the press blocker. Only then does it fill the pointers of the
 * interface, the draw animation and the state machine, since they refer to objects built earlier.
 * The helpers each build one part and return what that wiring needs. The digit helpers are outside
 * the unnamed namespace, so other screens can use them too.
 */
#include "scenes/ambrel_keno_screen.h"

#include <array>
#include <string>
#include <tuple>

#include "economy/xp_level_progression.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_button.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_cards_controller.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/ambrel_audio.h"
#include "keno/games/ambrel_bonus_animation.h"
#include "keno/games/ambrel_game_interface.h"
#include "keno/games/ambrel_keno_board_value.h"
#include "keno/games/ambrel_keno_card_display_controller.h"
#include "keno/games/ambrel_keno_game.h"
#include "keno/games/ambrel_keno_states.h"
#include "keno/games/ambrel_paytable_board.h"
#include "keno/games/ambrel_sprite_numbers.h"
#include "keno/games/ambrel_tablet_layout_adjustment.h"
#include "lobby/open_dialog_buttons.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/state_manager.h"
#include "scenes/dialog_host.h"
#include "scenes/four_card_ambrel_keno_screen.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/screen_widgets.h"
#include "scenes/storage_notice.h"
#include "shell/audio_source_pool.h"
#include "shell/credit_counter.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;

constexpr float kWidth = kPortraitContentWidth;
// Ten columns give the 80 numbers eight rows. BuildBoard has the 8 rows and 7 gaps written out, so
// they must change together with this.
constexpr int kColumns = 10;
constexpr float kCell = 62.0f;
constexpr float kCellSpacing = 5.0f;
// The bonus win in the doors: wide enough for the largest win of 12 rounds at the top pay.
constexpr int kDoorDigits = 7;
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};

std::shared_ptr<const engine::Sprite> Picture(const std::string& name) { return FolderSprite("ambrel", name); }

// The looks of the cells: picked, drawn and hit, with the bonus's own unpicked and picked looks.
KenoBoardBonusValueStyles& BuildStyles(SceneObject& game) {
  // The looks are a component on a child of the game object, not on the board, and the display
  // controller keeps a pointer to them.
  auto& styles = game.AddChild("BoardStyles").AddComponent<KenoBoardBonusValueStyles>();
  styles.standardDefault = {UiSprite("keno_cell"), Color{0.05f, 0.05f, 0.2f, 1.0f}};
  styles.standardPicked = {Picture("cell_picked"), Color{0.16f, 0.11f, 0.0f, 1.0f}};
  styles.standardDrawn = {Picture("cell_drawn"), Color::White()};
  styles.standardHit = {Picture("cell_hit"), Color{0.16f, 0.11f, 0.0f, 1.0f}};
  styles.bonusDefault = {Picture("cell_bonus"), Color{0.85f, 0.95f, 1.0f, 1.0f}};
  styles.bonusPicked = {Picture("cell_bonus_picked"), Color{0.16f, 0.11f, 0.0f, 1.0f}};
  return styles;
}

// One cell: its picture and number, the scarab over both.
AmbrelKenoBoardValue& BuildCell(SceneObject& board, int number) {
  const std::string n = std::to_string(number);
  SceneObject& cell = engine::AddUiChild(board, "Cell" + n);
  auto& image = cell.AddComponent<engine::Image>();
  // The same picture as the standardDefault look, so a cell appears unpicked before a style has
  // been applied to it.
  image.sprite = UiSprite("keno_cell");
  cell.AddComponent<engine::Button>();
  engine::Text& text = AddLabel(cell, "Number" + n, n, 26);
  SceneObject& scarab = engine::AddUiChild(cell, "Scarab" + n);
  engine::Stretch(scarab);
  auto& scarabImage = scarab.AddComponent<engine::Image>();
  scarabImage.sprite = Picture("scarab");
  scarabImage.preserveAspect = true;
  // The scarab covers the whole cell, so as a raycast target it would take the presses meant for
  // the cell's button.
  scarabImage.raycastTarget = false;
  auto& value = cell.AddComponent<AmbrelKenoBoardValue>();
  // number and boardText are one and the same label, so a change made through either shows in
  // both.
  value.number = &text;
  value.boardImg = &image;
  value.boardText = &text;
  value.scarab = &scarab;
  return value;
}

void BuildBoard(SceneObject& content, SceneObject& game) {
  SceneObject& board = engine::AddUiChild(content, "Board");
  // Exactly the grid's size: 10 x 62 + 9 x 5 = 665 wide and 8 x 62 + 7 x 5 = 531 high. A narrower
  // board would not have room for ten cells in a row.
  engine::AddPreferredSize(board, kColumns * kCell + (kColumns - 1) * kCellSpacing, 8 * kCell + 7 * kCellSpacing);
  AddSquareGrid(board, kCell, kCellSpacing, kColumns);
  KenoBoardBonusValueStyles& styles = BuildStyles(game);
  auto& display = game.AddComponent<AmbrelKenoCardDisplayController>();
  display.styles = {&styles};
  // Filled in number order, so number 1 is at index 0 and number 80 at index 79. The cell itself
  // receives its number just as label text, so the order of this list matters.
  for (int number = 1; number <= KenoGame::kBoardSize; ++number) display.boardValues.push_back(&BuildCell(board, number));
}

// The spots and hits, a row per paying hit count; over it the scarab marker and the bonus win.
AmbrelPaytableBoard& BuildPaytable(SceneObject& content) {
  SceneObject& list = engine::AddUiChild(content, "Paytable");
  engine::AddPreferredSize(list, kWidth, 64.0f);
  engine::AddRow(list, 4.0f);
  auto& board = list.AddComponent<AmbrelPaytableBoard>();
  BuildPayCounts(list, board);
  BuildPayHeader(list);
  constexpr float kEnd = 120.0f;
  // The rows get the width that is left: kWidth less 112, 64, the 120 of the end box and four gaps
  // of 4, which is kWidth - 312. The gap of 4 repeats the spacing given to AddRow above, so change
  // both together.
  BuildPayRows(list, board, kWidth - 112.0f - 64.0f - kEnd - 4 * 4.0f);

  // After the rows: the scarab marker, and over it the bonus win once the bonus has paid.
  SceneObject& end = engine::AddUiChild(list, "PaytableEnd");
  engine::AddPreferredSize(end, kEnd, 64.0f);
  SceneObject& scarab = engine::AddUiChild(end, "PaytableScarab");
  // Anchor and pivot are both on the right edge, so the marker sits flush with the right side of
  // the 120-wide box and leaves 60 units free on its left.
  engine::RectTransform& scarabRect = engine::UiRect(scarab);
  scarabRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  scarabRect.SetPivot({1.0f, 0.5f});
  scarabRect.SetSizeDelta({60.0f, 60.0f});
  auto& scarabImage = scarab.AddComponent<engine::Image>();
  scarabImage.sprite = Picture("scarab");
  scarabImage.preserveAspect = true;
  board.scarab = &scarab;
  // A later sibling of the marker, stretched over the whole end box, so while it is active it
  // covers the marker with a nearly opaque panel.
  SceneObject& bonusWin = engine::AddUiChild(end, "PaytableBonusWin");
  engine::Stretch(bonusWin);
  bonusWin.AddComponent<engine::Image>().color = Color{0.1f, 0.05f, 0.2f, 0.92f};
  board.bonusWinLabel = &AddLabel(bonusWin, "BonusWinLabel", "", 18);
  board.bonusWinLabel->color = kGold;
  board.bonusWin = &bonusWin;
  return board;
}

// In the bonus the panel shows the rounds played and remaining and the bonus win.
struct BonusGroup {
  // These point to objects in the scene's tree and own nothing. They are null only until
  // BuildBonusGroup fills them.
  SceneObject* group = nullptr;
  engine::Text* played = nullptr;
  engine::Text* remaining = nullptr;
  engine::Text* win = nullptr;
};

BonusGroup BuildBonusGroup(SceneObject& panelRow) {
  // The loop below writes through pointers to this struct's fields, so it has to exist before the
  // loop. Returning it by value is fine, because the fields point into the scene and not into the
  // struct.
  BonusGroup built;
  SceneObject& group = engine::AddUiChild(panelRow, "BonusGroup");
  engine::Stretch(group);
  engine::AddRow(group, 12.0f);
  for (auto [name, caption, target] : {std::tuple{"BonusPlayed", "PLAYED", &built.played},
                                       std::tuple{"BonusRemaining", "REMAINING", &built.remaining},
                                       std::tuple{"BonusWin", "BONUS WIN", &built.win}}) {
    SceneObject& cell = engine::AddUiChild(group, std::string(name) + "Box");
    // name is a plain character pointer, so the std::string makes this compare the text and not
    // the address. The three boxes with their gaps take 190 + 190 + 260 + 2 x 12 = 664 units.
    engine::AddPreferredSize(cell, name == std::string("BonusWin") ? 260.0f : 190.0f, 96.0f);
    Column(cell, 2.0f, TextAnchor::MiddleCenter);
    cell.AddComponent<engine::Image>().color = Color{0.1f, 0.05f, 0.2f, 0.9f};
    SceneObject& captionObject = engine::AddUiChild(cell, std::string(name) + "Caption");
    engine::AddPreferredSize(captionObject, 180.0f, 30.0f);
    AddText(captionObject, caption, 17).color = kGold;
    SceneObject& value = engine::AddUiChild(cell, std::string(name) + "Text");
    engine::AddPreferredSize(value, 180.0f, 50.0f);
    *target = &AddText(value, "", 30);
  }
  built.group = &group;
  // Starts hidden because it is stretched over the same row as the standard buttons; the interface
  // component is given both groups.
  group.SetActive(false);
  return built;
}

// The two doors over the whole table, each one half, with the bonus win in digits between them.
AmbrelBonusAnimation& BuildDoors(SceneObject& canvas) {
  // Added straight to the canvas and stretched, so the doors cover the column and the background,
  // whatever the screen's shape.
  SceneObject& doors = engine::AddUiChild(canvas, "BonusDoors");
  engine::Stretch(doors);
  auto& animation = doors.AddComponent<AmbrelBonusAnimation>();
  for (auto [name, low, high, target] : {std::tuple{"LeftDoor", 0.0f, 0.5f, &animation.panelLeft},
                                         std::tuple{"RightDoor", 0.5f, 1.0f, &animation.panelRight}}) {
    SceneObject& door = engine::AddUiChild(doors, name);
    engine::RectTransform& rect = engine::UiRect(door);
    rect.SetAnchors({low, 0.0f}, {high, 1.0f});
    // With no extra size each door is exactly its anchor span: 0 to 0.5 of the width for the left
    // and 0.5 to 1 for the right. They meet in the middle at every canvas size.
    rect.SetSizeDelta({0, 0});
    auto& image = door.AddComponent<engine::Image>();
    image.raycastTarget = false;
    // The picture is disabled, not the object, so the doors stay active in the tree but draw
    // nothing until the picture is enabled.
    image.SetEnabled(false);
    *target = &image;
  }
  // Each set lists the left door first and the right door second, matching panelLeft and
  // panelRight.
  animation.startSprites = {Picture("door_start_left"), Picture("door_start_right")};
  animation.finalWinSprites = {Picture("door_win_left"), Picture("door_win_right")};
  animation.finalNoWinSprites = {Picture("door_nowin_left"), Picture("door_nowin_right")};
  animation.numberSprites = AmbrelDigitPictures();
  // Added after both doors, so the digits are later siblings and are drawn over them.
  animation.numbers = AddAmbrelDoorDigits(doors);
  return animation;
}

void BuildAudio(SceneObject& audio) {
  AddAppAudio(audio);
  auto& keno = audio.AddChild("AmbrelAudio").AddComponent<AmbrelAudio>();
  // The clips common to the keno titles are set first; the lines after it add the scarab, bonus
  // and door sounds to the same component.
  SetKenoClips(keno);
  keno.scarabHit = Clip("ambrel_scarab");
  keno.bonusHit = Clip("ambrel_bonus_hit");
  keno.bonusMiss = Clip("ambrel_bonus_miss");
  keno.bonusDoorClose = Clip("ambrel_door_close");
  keno.bonusDoorOpen = Clip("ambrel_door_open");
}

}  // namespace

AmbrelSpriteNumbers::Sprites AmbrelDigitPictures() {
  AmbrelSpriteNumbers::Sprites sprites;
  // Pushed in ascending order, so the index is the digit: sprites[7] is digit_7. Code that picks a
  // picture by digit depends on this.
  for (int digit = 0; digit <= 9; ++digit) sprites.push_back(Picture("digit_" + std::to_string(digit)));
  return sprites;
}

AmbrelDigitRow AddAmbrelDigitRow(SceneObject& parent, const std::string& name, int places, float width,
                                 float height) {
  // The row takes the name with an s and the places take it with an index, so "DoorDigit" gives
  // DoorDigits holding DoorDigit0 to DoorDigit6.
  SceneObject& digits = engine::AddUiChild(parent, name + "s");
  auto& row = engine::AddRow(digits, 4.0f);
  row.childAlignment = TextAnchor::MiddleCenter;
  std::vector<engine::Image*> images;
  for (int i = 0; i < places; ++i) {
    SceneObject& digit = engine::AddUiChild(digits, name + std::to_string(i));
    engine::AddPreferredSize(digit, width, height);
    auto& image = digit.AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;
    // Collected from left to right, so the first image is the highest place when the whole row is
    // in use.
    images.push_back(&image);
    // The places start switched off, so the row shows nothing until a number is put into it.
    digit.SetActive(false);
  }
  return {&digits, images};
}

std::vector<engine::Image*> AddAmbrelDoorDigits(SceneObject& door) {
  const AmbrelDigitRow row = AddAmbrelDigitRow(door, "DoorDigit", kDoorDigits, 68.0f, 110.0f);
  engine::RectTransform& rect = engine::UiRect(*row.row);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // Each place takes 68 plus a gap of 4, so seven give 504 units; the digits themselves need 7 x
  // 68 + 6 x 4 = 500. Seven places hold wins up to 9,999,999.
  rect.SetSizeDelta({kDoorDigits * 72.0f, 120.0f});
  rect.SetAnchoredPosition({0.0f, -120.0f});
  return row.digits;
}

void BuildAmbrelKenoScreen(engine::Scene& scene) {
  EnsureDialogSystem();
  ShowStorageNotice();
  SceneObject& game = scene.CreateObject("Game");
  BuildAudio(game.AddChild("Audio"));
  auto& config = game.AddComponent<KenoGameConfig>();
  config.game = Game::AmbrelKeno;
  // ambrel_keno_return_test works out the return of this same constant, bonus included, for each
  // spot count from kAmbrelMinimumSpots to kAmbrelMaximumSpots, and requires at most 100%.
  // Choosing another table or other limits changes what that test measures.
  config.paytable = kAmbrelKenoPaytable;
  game.AddComponent<XPLevelProgression>();
  // The title is named here and in the config above; the two must agree.
  game.AddComponent<KenoCardsController>().game = Game::AmbrelKeno;
  game.AddComponent<KenoBetManager>();

  // Filled in by AddPortraitTable. It may stay null, so both later uses check it first.
  SceneObject* backgroundObject = nullptr;
  SceneObject& content = AddPortraitTable(scene, "KenoCanvas", 14.0f, {20, 20, kScreenTopPadding, 24}, &backgroundObject);
  // The layers that cover the table are added to the canvas and not to content, whose column
  // layout would otherwise give them a place among the table's parts.
  SceneObject& canvas = *content.Parent();
  if (auto* canvasComponent = canvas.GetComponent<engine::Canvas>()) AddAmbrelScreenSafeArea(content, *canvasComponent);
  SceneObject& title = engine::AddUiChild(content, "Title");
  engine::AddPreferredSize(title, kWidth, 52.0f);
  AddText(title, "AMBREL KENO", 40).color = kGold;

  const BallRail rail = BuildBallRail(content);
  BuildBoard(content, game);
  AmbrelPaytableBoard& paytable = BuildPaytable(content);
  const KenoMeters meters = BuildKenoMeters(content);

  // The standard controls and, in their place during the bonus, its counters.
  SceneObject& panelRow = engine::AddUiChild(content, "PanelRow");
  engine::AddPreferredSize(panelRow, kWidth, 96.0f);
  SceneObject& buttons = engine::AddUiChild(panelRow, "Buttons");
  engine::Stretch(buttons);
  auto& buttonRow = engine::AddRow(buttons, 8.0f);
  // Gets the layout of this very row, so its adjustment applies to the standard buttons and not to
  // the bonus counters beside them.
  buttons.AddComponent<AmbrelTabletLayoutAdjustment>().uiLayoutGroup = &buttonRow;
  engine::Button& speed = AddButton(buttons, "SpeedButton", "SPEED", "button_normal", 92.0f);
  engine::Button& erase = AddButton(buttons, "EraseButton", "ERASE", "button_normal", 92.0f);
  engine::Button& quickPick = AddButton(buttons, "QuickPickButton", "QUICK PICK", "button_normal", 112.0f);
  std::vector<BetButton*> betButtons;
  for (auto [name, label, type] : {std::tuple{"BetOneButton", "BET ONE", BetButton::BetType::BetOne},
                                   std::tuple{"BetMaxButton", "BET MAX", BetButton::BetType::BetMax}}) {
    auto& bet = AddButton(buttons, name, label, "button_normal", 104.0f).Object().AddComponent<KenoBetButton>();
    bet.betType = type;
    betButtons.push_back(&bet);
  }
  ZevaZavatButton& start = BuildStartButton(buttons);
  const BonusGroup bonus = BuildBonusGroup(panelRow);

  SceneObject& footer = engine::AddUiChild(content, "Footer");
  engine::AddPreferredSize(footer, kWidth, 72.0f);
  engine::AddRow(footer, 20.0f);
  BetDenomPickerButton& denomButton = BuildDenomButton(footer);
  engine::Button& moreGames = AddButton(footer, "MoreGamesButton", "MORE GAMES", "button_normal", 160.0f, 64.0f);
  AddButton(footer, "KenoPotsButton", "POTS", "button_normal", 100.0f, 64.0f)
      .Object()
      .AddComponent<OpenKenoProgressivesDialog>();

  // The order in which children are added to the canvas is the order in which they are drawn: the
  // column, the balls, the doors, then the blocker. Moving one of these blocks changes what covers
  // what.
  SceneObject& ballLayer = engine::AddUiChild(canvas, "Balls");
  engine::Stretch(ballLayer);
  engine::RectTransform& ballStart = BuildBallStart(rail);
  SceneObject& ballTemplate = BuildBallTemplate(ballLayer);
  start.bigTransparentStopButton = &BuildAutoplayStopLayer(canvas);

  AmbrelBonusAnimation& doors = BuildDoors(canvas);
  // A CanvasGroup on each layer lets the animation hide the background, the column and the balls
  // as wholes. The doors are not in the list, so they stay visible while the rest is hidden. The
  // null check is for the background.
  for (SceneObject* layer : {backgroundObject, &content, &ballLayer})
    if (layer) doors.hiddenWhileShut.push_back(&layer->AddComponent<engine::CanvasGroup>());
  // Over everything while the bonus plays: no press reaches the table.
  SceneObject& blocker = engine::AddUiChild(canvas, "RayCastBlocker");
  engine::Stretch(blocker);
  // A fully clear image is still a raycast target, so it stops presses without being seen.
  blocker.AddComponent<engine::Image>().color = Color::Clear();
  blocker.SetActive(false);

  // Each counter is added to the object of the label it drives and must also be given that label;
  // the credits counter takes its caption as well.
  auto& winCounter = meters.win->Object().AddComponent<CreditCounter>();
  winCounter.counter = meters.win;
  auto& creditsCounter = meters.credits->Object().AddComponent<CreditLabelCreditCounter>();
  creditsCounter.counter = meters.credits;
  creditsCounter.prefixText = meters.creditsCaption;
  auto& bonusWinCounter = bonus.win->Object().AddComponent<CreditCounter>();
  bonusWinCounter.counter = bonus.win;
  auto& speedButton = speed.Object().AddComponent<MultiStageButton>();
  // Three stages with one and the same picture: the number of entries sets the stages, and the
  // button's picture does not tell them apart.
  speedButton.stages.assign(3, UiSprite("button_normal"));

  auto& panel = game.AddComponent<AmbrelGameInterface>();
  panel.startButton = &start;
  panel.eraseBtn = &erase;
  panel.quickPickBtn = &quickPick;
  panel.betBtns = betButtons;
  panel.moreGamesBtn = &moreGames;
  panel.speedBtn = &speedButton;
  panel.denomBtn = &denomButton;
  panel.winCounter = &winCounter;
  panel.creditsCounter = &creditsCounter;
  panel.betCounter = meters.bet;
  panel.standardUIGroup = &buttons;
  panel.bonusUIGroup = bonus.group;
  panel.bonusPlayedLabel = bonus.played;
  panel.bonusRemainingLabel = bonus.remaining;
  panel.bonusWinCounter = &bonusWinCounter;
  // Null when the table has no background object, so the interface can be left without a picture
  // to swap for the bonus one.
  panel.background = backgroundObject ? backgroundObject->GetComponent<engine::Image>() : nullptr;
  panel.bonusBackground = Picture("background_bonus");
  panel.paytableBoard = &paytable;

  // The balls' parent is the layer that received a CanvasGroup above, so balls in flight are
  // hidden together with the table when the doors shut.
  auto& draw = game.AddComponent<AmbrelDrawAnimation>();
  draw.drawBallStartPos = &ballStart;
  draw.drawBallTargetPositions = rail.targets;
  draw.ballTemplate = &ballTemplate;
  draw.drawBallParent = &ballLayer;

  SceneObject& states = game.AddChild("States");
  auto& machine = states.AddComponent<StateManager>();
  // Each state is a component on a child object of its own. Picking uses the plain State::Pick,
  // while draw, bonus and rollup are Ambrel types.
  machine.gameStates = {&states.AddChild("Pick").AddComponent<State::Pick>(),
                        &states.AddChild("Draw").AddComponent<AmbrelDraw>(),
                        &states.AddChild("Bonus").AddComponent<AmbrelBonus>(),
                        &states.AddChild("Rollup").AddComponent<AmbrelRollup>()};

  // Last, so every other part has started when the game starts its first round.
  auto& ambrel = scene.CreateObject("KenoGame").AddComponent<AmbrelKenoGame>();
  // The same limits that the return test runs through, so a spot count allowed here is one whose
  // return has been checked.
  ambrel.minimumPicks = kAmbrelMinimumSpots;
  ambrel.maximumPicks = kAmbrelMaximumSpots;
  ambrel.rayCastBlockingCanvas = &blocker;
  // Made only when there is no instance yet, so an existing pool is reused and not doubled.
  if (!AudioSourcePool::Instance()) scene.CreateObject("AudioSourcePool").AddComponent<AudioSourcePool>();
}

}  // namespace scenes
