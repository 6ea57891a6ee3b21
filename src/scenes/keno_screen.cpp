#include "scenes/keno_screen.h"

#include <array>
#include <string>
#include <tuple>

#include "economy/xp_level_progression.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_button.h"
#include "engine/canvas_group.h"
#include "engine/prefab.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_bet_nag.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_cards_controller.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_info.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_paytable_board.h"
#include "keno/engine/keno_pick.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/app_audio.h"
#include "poker/round/audio_source_pool.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/credit_counter.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/pick_button.h"
#include "poker/round/state_manager.h"
#include "scenes/dialog_host.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

constexpr float kContentWidth = kPortraitContentWidth;
constexpr int kBoardColumns = 10;
constexpr float kCellSize = 62.0f;
constexpr float kCellSpacing = 5.0f;
constexpr float kBallSize = 52.0f;
constexpr int kSpeedCount = 3;

engine::GridLayoutGroup& Grid(SceneObject& object, float cell, float spacing, int columns) {
  auto& grid = object.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {cell, cell};
  grid.spacing = {spacing, spacing};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = columns;
  grid.childAlignment = TextAnchor::MiddleCenter;
  return grid;
}

// One cell: the number, and over it the badge (with the number again) that marks it.
KenoBadgeBoardValue& AddCell(SceneObject& board, int number) {
  const std::string n = std::to_string(number);
  SceneObject& cell = engine::AddUiChild(board, "Cell" + n);
  auto& image = cell.AddComponent<engine::Image>();
  image.sprite = UiSprite("keno_cell");
  image.type = engine::Image::Type::Sliced;
  cell.AddComponent<engine::Button>();
  engine::Text& numberText = AddLabel(cell, "Number" + n, n, 26);
  SceneObject& badge = engine::AddUiChild(cell, "Badge" + n);
  engine::Stretch(badge);
  auto& badgeImage = badge.AddComponent<engine::Image>();
  badgeImage.preserveAspect = true;
  badgeImage.raycastTarget = false;
  AddLabel(badge, "BadgeNumber" + n, n, 26).color = Color{0.16f, 0.11f, 0.0f, 1.0f};
  // The cell's parts are set before its creation step runs.
  auto& value = cell.AddComponent<KenoBadgeBoardValue>();
  value.number = &numberText;
  value.pickBadge = &badge;
  return value;
}

struct Board {
  KenoCardDisplayController* display = nullptr;
  SceneObject* object = nullptr;
};

Board BuildBoard(SceneObject& content, SceneObject& game) {
  SceneObject& board = engine::AddUiChild(content, "Board");
  const float side = kBoardColumns * kCellSize + (kBoardColumns - 1) * kCellSpacing;
  engine::AddPreferredSize(board, side, 8 * kCellSize + 7 * kCellSpacing);
  Grid(board, kCellSize, kCellSpacing, kBoardColumns);
  auto& styles = game.AddChild("BoardStyles").AddComponent<KenoBoardValueBadgeStyles>();
  styles.pickBadge = UiSprite("keno_badge");
  auto& display = game.AddComponent<KenoCardDisplayController>();
  display.styles = {&styles};
  for (int number = 1; number <= KenoGame::kBoardSize; ++number) display.boardValues.push_back(&AddCell(board, number));
  return {&display, &board};
}

struct BallRail {
  SceneObject* rail = nullptr;
  std::vector<engine::RectTransform*> targets;
};

// The 20 places the drawn balls land on, two rows of ten.
BallRail BuildBallRail(SceneObject& content) {
  BallRail built;
  SceneObject& rail = engine::AddUiChild(content, "BallRail");
  engine::AddPreferredSize(rail, kContentWidth, 2 * kBallSize + 8.0f);
  Grid(rail, kBallSize, 8.0f, 10);
  for (int i = 0; i < KenoGame::NumDrawnNumbers; ++i) {
    SceneObject& target = engine::AddUiChild(rail, "BallTarget" + std::to_string(i));
    target.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.25f};
    built.targets.push_back(target.Rect());
  }
  built.rail = &rail;
  return built;
}

// The ball every drawn number copies; it waits, inactive, in the layer the balls fly in.
SceneObject& BuildBallTemplate(SceneObject& layer) {
  SceneObject& ball = engine::AddUiChild(layer, "BallTemplate");
  engine::UiRect(ball).SetSizeDelta({kBallSize, kBallSize});
  auto& image = ball.AddComponent<engine::Image>();
  image.sprite = UiSprite("keno_ball");
  image.raycastTarget = false;
  engine::Text& label = AddLabel(ball, "BallNumber", "", 22);
  label.color = Color{0.05f, 0.05f, 0.1f, 1.0f};
  auto& drawBall = ball.AddComponent<KenoDrawBall>();
  drawBall.img = &image;
  drawBall.valueText = &label;
  drawBall.hitSprite = UiSprite("keno_ball_hit");
  ball.SetActive(false);
  return ball;
}

void BuildAudio(SceneObject& audio) {
  auto& app = audio.AddComponent<AppAudio>();
  app.click = Clip("click");
  app.betMax = Clip("bet_max");
  auto& keno = audio.AddChild("KenoAudio").AddComponent<KenoGameAudio>();
  keno.pick = Clip("keno_pick");
  keno.hit = Clip("keno_hit");
  keno.miss = Clip("keno_miss");
  keno.buttonPress = Clip("click");
  keno.rollup = Clip("rollup");
  keno.rollupComplete = Clip("rollup_complete");
  keno.betMax = Clip("bet_max");
  keno.quickPick = Clip("keno_quick_pick");
  keno.erase = Clip("keno_erase");
}

ZevaZavatButton& BuildStartButton(SceneObject& buttons) {
  SceneObject& object = engine::AddUiChild(buttons, "StartButton");
  engine::AddPreferredSize(object, 150.0f, 96.0f);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSprite("keno_start");
  image.type = engine::Image::Type::Sliced;
  // Ahead of the button, so that the press reaches it: a hold counts even while the button
  // itself is not usable.
  auto& button = object.AddComponent<ZevaZavatButton>();
  object.AddComponent<engine::Button>();
  AddLabel(object, "StartButtonLabel", "START", 26);
  SceneObject& hold = engine::AddUiChild(object, "HoldLabel");
  engine::RectTransform& holdRect = engine::UiRect(hold);
  holdRect.SetAnchors({0, 0}, {1, 0});
  holdRect.SetPivot({0.5f, 1.0f});
  holdRect.SetSizeDelta({40, 24});
  AddText(hold, "HOLD FOR AUTOPLAY", 14);
  button.startBtnSprite = image.sprite;
  button.notInteractable = UiSprite("keno_start_disabled");
  button.stopBtnSprite = UiSprite("keno_stop");
  button.holdToAutoLabel = &hold;
  return button;
}

// Over the whole screen while autoplaying: a tap anywhere stops it.
engine::Button& BuildStopLayer(SceneObject& canvas) {
  SceneObject& stop = engine::AddUiChild(canvas, "AutoplayStopButton");
  engine::Stretch(stop);
  stop.AddComponent<engine::Image>().color = Color::Clear();
  return stop.AddComponent<engine::Button>();
}

constexpr Color kRowHighlight{1.0f, 0.85f, 0.2f, 1.0f};
constexpr float kPayCellWidth = 49.0f;

// One row of the pay list: the hit count over its pay.
SceneObject& BuildPaytableRow(SceneObject& parent) {
  SceneObject& object = engine::AddUiChild(parent, "PaytableRow");
  engine::AddPreferredSize(object, kPayCellWidth, 64.0f);
  Column(object, 2.0f, TextAnchor::MiddleCenter);
  auto& row = object.AddComponent<PaytableBoardRow>();
  for (auto [name, target, size] : {std::tuple{"Hit", &row.hitLabel, 22}, std::tuple{"Win", &row.winLabel, 18}}) {
    SceneObject& label = engine::AddUiChild(object, name);
    engine::AddPreferredSize(label, kPayCellWidth, 28.0f);
    *target = &AddText(label, "", size);
  }
  return object;
}

// The pay list under the board: the marked and hit counts, then a row per paying hit count.
void BuildPaytableBoard(SceneObject& content) {
  SceneObject& list = engine::AddUiChild(content, "Paytable");
  engine::AddPreferredSize(list, kContentWidth, 64.0f);
  engine::AddRow(list, 4.0f);
  SceneObject& counts = engine::AddUiChild(list, "PaytableCounts");
  engine::AddPreferredSize(counts, 112.0f, 64.0f);
  Column(counts, 2.0f, TextAnchor::MiddleCenter);
  auto& board = list.AddComponent<SingleKenoPaytableBoard>();
  for (auto [name, caption, target] :
       {std::tuple{"Picked", "SPOTS", &board.pickedLabel}, std::tuple{"Hits", "HITS", &board.hitLabel}}) {
    SceneObject& line = engine::AddUiChild(counts, std::string(name) + "Line");
    engine::AddPreferredSize(line, 112.0f, 28.0f);
    engine::AddRow(line, 6.0f);
    SceneObject& captionObject = engine::AddUiChild(line, std::string(name) + "Caption");
    engine::AddPreferredSize(captionObject, 60.0f, 28.0f);
    AddText(captionObject, caption, 16);
    SceneObject& value = engine::AddUiChild(line, std::string(name) + "Label");
    engine::AddPreferredSize(value, 40.0f, 28.0f);
    *target = &AddText(value, "", 20);
  }
  // Names the two lines of the rows beside it.
  SceneObject& header = engine::AddUiChild(list, "PaytableHeader");
  engine::AddPreferredSize(header, 64.0f, 64.0f);
  Column(header, 2.0f, TextAnchor::MiddleCenter);
  for (auto [name, caption] : {std::pair{"PaytableHeaderHit", "CATCH"}, std::pair{"PaytableHeaderWin", "PAYS"}}) {
    SceneObject& label = engine::AddUiChild(header, name);
    engine::AddPreferredSize(label, 64.0f, 28.0f);
    AddText(label, caption, 16).color = Color{0.6f, 0.85f, 1.0f, 1.0f};
  }
  SceneObject& rows = engine::AddUiChild(list, "PaytableRows");
  engine::AddPreferredSize(rows, kContentWidth - 190.0f, 64.0f);
  engine::AddRow(rows, 0.0f);
  board.rowParent = &rows;
  board.rowTemplate = std::make_shared<engine::Prefab>("PaytableRow", BuildPaytableRow);
  board.labelHighlightColor = kRowHighlight;
}

// The prompt under the board, taking turns with a banner in the same place.
void BuildBetNag(SceneObject& content) {
  SceneObject& line = engine::AddUiChild(content, "BetNagLine");
  engine::AddPreferredSize(line, kContentWidth, 36.0f);
  SceneObject& banner = engine::AddUiChild(line, "BetNagBanner");
  engine::Stretch(banner);
  engine::Text& bannerText = AddText(banner, "20 BALLS DRAWN EVERY GAME", 24);
  bannerText.color = Color{0.6f, 0.85f, 1.0f, 1.0f};
  SceneObject& prompt = engine::AddUiChild(line, "BetNag");
  engine::Stretch(prompt);
  AddText(prompt, "", 24).color = kRowHighlight;
  auto& nag = prompt.AddComponent<KenoBetNag>();
  nag.alternatingBetNag = &bannerText;
  nag.flashRate = 0.75f;
  nag.disableBannerOnMaxBet = true;
  nag.appendText = " OR BET MAX";
  nag.preBetText = "PLACE YOUR BET";
  nag.preBetTextRD = "CHANGE YOUR BET OR TOUCH START";
  nag.betText = "MARK 2 TO 10 SPOTS";
  nag.betTextRD = "CHANGE YOUR SPOTS OR TOUCH START";
  nag.pickText = "TOUCH START";
  nag.appendPickText = true;
  nag.pickMinSpotsReachedText = "MARK 2 TO 10 SPOTS";
  nag.pickMaxSpotsReachedText = "10 SPOTS MARKED - TOUCH START";
  nag.gameText = "GOOD LUCK!";
  nag.selectCardText = "SELECT A CARD";
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
// A development build's panel that forces the next draw, on its own canvas above the screen,
// with its open button in the top corner.
void BuildKenoPickPanel(engine::Scene& scene) {
  constexpr int kAboveTheScreen = 50;
  SceneObject& canvas = AddPortraitCanvas(scene, "KenoPickCanvas", kAboveTheScreen);

  SceneObject& object = engine::AddUiChild(canvas, "KenoPick");
  engine::Stretch(object);
  object.AddComponent<engine::Image>().color = Color{0.0f, 0.0f, 0.0f, 0.85f};
  Column(object, 16.0f, TextAnchor::MiddleCenter);
  auto& panel = object.AddComponent<KenoPick>();
  panel.containerGrp = &object.AddComponent<engine::CanvasGroup>();
  SceneObject& board = engine::AddUiChild(object, "KenoPickBoard");
  engine::AddPreferredSize(board, kBoardColumns * kCellSize + (kBoardColumns - 1) * kCellSpacing,
                           8 * kCellSize + 7 * kCellSpacing);
  Grid(board, kCellSize, kCellSpacing, kBoardColumns);
  for (int number = 1; number <= KenoGame::kBoardSize; ++number) {
    const std::string n = std::to_string(number);
    SceneObject& cell = engine::AddUiChild(board, "PickCell" + n);
    cell.AddComponent<engine::Image>().sprite = UiSprite("keno_cell");
    cell.AddComponent<engine::Button>();
    engine::Text& numberText = AddLabel(cell, "PickNumber" + n, n, 26);
    SceneObject& badge = engine::AddUiChild(cell, "PickBadge" + n);
    engine::Stretch(badge);
    auto& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.sprite = UiSprite("keno_badge");
    badgeImage.preserveAspect = true;
    badgeImage.raycastTarget = false;
    AddLabel(badge, "PickBadgeNumber" + n, n, 26).color = Color{0.16f, 0.11f, 0.0f, 1.0f};
    badge.SetActive(false);
    auto& value = cell.AddComponent<KenoPickBoardValue>();
    value.number = &numberText;
    value.pickBadge = &badge;
    panel.boardValues.push_back(&value);
  }
  SceneObject& controls = engine::AddUiChild(object, "KenoPickControls");
  engine::AddPreferredSize(controls, kContentWidth, 96.0f);
  engine::AddRow(controls, 16.0f);
  panel.clearBtn = &AddButton(controls, "KenoPickClear", "CLEAR", "button_normal", 160.0f);
  panel.closeBtn = &AddButton(controls, "KenoPickClose", "CLOSE", "button_normal", 160.0f);

  AddPickButton(canvas);
}
#endif

}  // namespace

void BuildClassicKenoScreen(engine::Scene& scene) {
  EnsureDialogSystem();

  SceneObject& game = scene.CreateObject("Game");
  BuildAudio(game.AddChild("Audio"));
  auto& config = game.AddComponent<KenoGameConfig>();
  config.game = Game::ClassicKeno;
  config.paytable = KenoPaytable::Key::KenoTable00;
  game.AddComponent<XPLevelProgression>();
  game.AddComponent<KenoCardsController>().game = Game::ClassicKeno;
  game.AddComponent<KenoBetManager>();

  SceneObject& content = AddPortraitTable(scene, "KenoCanvas", 14, {20, 20, 36, 24});
  SceneObject& canvasObject = *content.Parent();

  SceneObject& title = engine::AddUiChild(content, "Title");
  engine::AddPreferredSize(title, kContentWidth, 52.0f);
  AddText(title, "CLASSIC KENO", 40);

  const BallRail rail = BuildBallRail(content);
  const Board board = BuildBoard(content, game);
  BuildBetNag(content);
  BuildPaytableBoard(content);

  SceneObject& meters = engine::AddUiChild(content, "Meters");
  engine::AddPreferredSize(meters, kContentWidth, 90.0f);
  engine::AddRow(meters, 10.0f);
  engine::Text* creditsCaption = nullptr;
  engine::Text& creditsText = Meter(meters, "Credits", "CREDITS", "meter", &creditsCaption);
  engine::Text& betText = Meter(meters, "Bet", "", "meter");
  engine::Text& winText = Meter(meters, "Win", "WIN", "meter_win");
  SceneObject& gameOver = engine::AddUiChild(*winText.Object().Parent(), "GameOver");
  engine::Stretch(gameOver);
  AddText(gameOver, "GAME OVER", 26).color = Color{1.0f, 0.85f, 0.3f, 1.0f};

  SceneObject& buttons = engine::AddUiChild(content, "Buttons");
  engine::AddPreferredSize(buttons, kContentWidth, 96.0f);
  engine::AddRow(buttons, 8.0f);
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

  SceneObject& footer = engine::AddUiChild(content, "Footer");
  engine::AddPreferredSize(footer, kContentWidth, 72.0f);
  engine::AddRow(footer, 20.0f);
  SceneObject& denom = engine::AddUiChild(footer, "DenomButton");
  engine::AddPreferredSize(denom, 64.0f, 64.0f);
  denom.AddComponent<engine::Image>().preserveAspect = true;
  denom.AddComponent<engine::Button>();
  auto& denomButton = denom.AddComponent<BetDenomPickerButton>();
  denomButton.denomImages = DenomSprites();
  denomButton.SetBetDenomAmount();
  engine::Button& moreGames = AddButton(footer, "MoreGamesButton", "MORE GAMES", "button_normal", 160.0f, 64.0f);
  AddButton(footer, "SeePaysButton", "SEE PAYS", "button_normal", 160.0f, 64.0f)
      .Object()
      .AddComponent<OpenSeePaysDialogButton>();

  // The layer the balls fly in, over the board.
  SceneObject& ballLayer = engine::AddUiChild(canvasObject, "Balls");
  engine::Stretch(ballLayer);
  // The balls come in over the top right corner of the rail.
  SceneObject& ballStart = engine::AddUiChild(*rail.rail, "BallStart");
  ballStart.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& ballStartRect = engine::UiRect(ballStart);
  ballStartRect.SetAnchors({1, 1}, {1, 1});
  ballStartRect.SetSizeDelta({kBallSize, kBallSize});
  ballStartRect.SetAnchoredPosition({0.0f, kBallSize});
  SceneObject& ballTemplate = BuildBallTemplate(ballLayer);
  start.bigTransparentStopButton = &BuildStopLayer(canvasObject);

  // Panel.
  auto& winCounter = winText.Object().AddComponent<CreditCounter>();
  winCounter.counter = &winText;
  auto& creditsCounter = creditsText.Object().AddComponent<CreditLabelCreditCounter>();
  creditsCounter.counter = &creditsText;
  creditsCounter.prefixText = creditsCaption;
  auto& speedButton = speed.Object().AddComponent<MultiStageButton>();
  speedButton.stages.assign(kSpeedCount, UiSprite("button_normal"));

  auto& panel = game.AddComponent<KenoGameInterface>();
  panel.startButton = &start;
  panel.eraseBtn = &erase;
  panel.quickPickBtn = &quickPick;
  panel.betBtns = betButtons;
  panel.moreGamesBtn = &moreGames;
  panel.speedBtn = &speedButton;
  panel.denomBtn = &denomButton;
  panel.winCounter = &winCounter;
  panel.creditsCounter = &creditsCounter;
  panel.betCounter = &betText;
  panel.gameOverText = &gameOver;

  auto& draw = game.AddComponent<KenoBallDrawController>();
  draw.drawBallStartPos = ballStart.Rect();
  draw.drawBallTargetPositions = rail.targets;
  draw.ballTemplate = &ballTemplate;
  draw.drawBallParent = &ballLayer;

  SceneObject& states = game.AddChild("States");
  auto& machine = states.AddComponent<StateManager>();
  machine.gameStates = {
      &states.AddChild("Pick").AddComponent<State::Pick>(),
      &states.AddChild("Draw").AddComponent<State::Draw>(),
      &states.AddChild("Rollup").AddComponent<State::Rollup>(),
  };

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  BuildKenoPickPanel(scene);
#endif
  // Last, so every other part has started when the game starts its first round.
  scene.CreateObject("KenoGame").AddComponent<KenoGame>();
  (void)board;
  // As on the poker screens: the shared pool outlives the screen, and comes last.
  if (!AudioSourcePool::Instance()) scene.CreateObject("AudioSourcePool").AddComponent<AudioSourcePool>();
}

}  // namespace scenes
