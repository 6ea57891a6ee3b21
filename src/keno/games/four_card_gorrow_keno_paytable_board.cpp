/*
 * Draws the pay list of a four-card game and the egg progress on each card's row. Board and rows
 * work from static events they hold only while enabled: an egg's position fills in its number, a
 * drawn number that matches an egg colours the icons, and a hatched egg completes the pay text.
 * UpdatePays stores the multiplied total in paysCache, and ShowMultiplierCalculation later spells
 * it out, so the pay must arrive before the egg lands. ClearLastGame returns a row to its grey
 * state.
 */
#include "keno/games/four_card_gorrow_keno_paytable_board.h"

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/games/four_card_gorrow_animation_controller.h"
#include "keno/games/four_card_gorrow_game.h"
#include "keno/games/four_card_gorrow_keno_card_display_controller.h"
#include "keno/games/gorrow_audio_manager.h"
#include "keno/games/gorrow_keno_ball_draw_controller.h"
#include "shell/log_manager.h"

// Zero eggs also falls to the default case and logs an error, so call this only once at least one
// egg has been hit.
int FourCardGorrowKenoPaytableBoard::GetMultiplier(int eggsHit) {
  switch (eggsHit) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 3:
      return 6;
    case 4:
      return 12;
    default:
      LogManager::LogError(std::to_string(eggsHit) +
                           " eggs is not accounted for in the switch statement, returning a multiplier of 1.");
      return 1;
  }
}

void FourCardGorrowKenoPaytableBoard::OnEnable() {
  EightCardKenoPaytableBoard::OnEnable();
  // The handler captures this, so OnDisable has to reset the subscription before the board goes
  // away.
  postOnDraw_ = FourCardGorrowGame::PostOnDraw.Subscribe([this](int number) { PostOnDraw(number); });
}

void FourCardGorrowKenoPaytableBoard::OnDisable() {
  EightCardKenoPaytableBoard::OnDisable();
  postOnDraw_.Reset();
}

void FourCardGorrowKenoPaytableBoard::PostOnDraw(int) { UpdateDisplayAll(); }

void FourCardGorrowKenoPaytableBoard::OnDisplayCard(KenoCard* card) {
  EightCardKenoPaytableBoard::OnDisplayCard(card);
  auto* display = dynamic_cast<FourCardGorrowKenoCardDisplayController*>(KenoCardDisplayController::Instance());
  // The base call above still runs for a null card or another display controller; only the
  // colouring is skipped.
  if (!card || !display || card->Index >= static_cast<int>(display->styles.size())) return;
  if (const auto* style =
          dynamic_cast<const FourCardGorrowKenoBoardValueBadgeStyles*>(display->styles[static_cast<std::size_t>(card->Index)]))
    display->SetValueTextColours(style->textColor);
}

void FourCardGorrowKenoPaytableBoard::OnDisplayOverview() {
  EightCardKenoPaytableBoard::OnDisplayOverview();
  if (auto* display = dynamic_cast<FourCardGorrowKenoCardDisplayController*>(KenoCardDisplayController::Instance()))
    display->SetValueTextColours(std::nullopt);
}

void FourCardGorrowPayTableRow::Awake() {
  EightCardKenoPaytableBoardRow::Awake();
  eggsText.clear();
  // A missing egg or label still adds a null entry, which keeps eggsText[i] matched to eggs[i].
  // Later code relies on that shared index.
  for (engine::Image* egg : eggs) eggsText.push_back(egg ? egg->Object().GetComponentInChildren<engine::Text>(true) : nullptr);
  paytableGraphic = GetComponent<engine::Image>();
}

void FourCardGorrowPayTableRow::OnEnable() {
  drawEgg_ = GorrowKenoBallDrawController::OnDrawEgg.Subscribe([this](int egg) { OnDrawEgg(egg); });
  postOnDraw_ = FourCardGorrowGame::PostOnDraw.Subscribe([this](int number) { PostOnDraw(number); });
  eggHatched_ = FourCardGorrowAnimationController::EggHatched.Subscribe([this](int board) { EggLanded(board); });
}

void FourCardGorrowPayTableRow::OnDisable() {
  drawEgg_.Reset();
  postOnDraw_.Reset();
  eggHatched_.Reset();
}

// A row whose boardIndex has no entry in the game's list counts as having no eggs hit.
int FourCardGorrowPayTableRow::AmountOfEggsHit() const {
  const auto& hits = FourCardGorrowGame::AmountOfEggsHit;
  return boardIndex >= 0 && boardIndex < static_cast<int>(hits.size()) ? hits[static_cast<std::size_t>(boardIndex)] : 0;
}

int FourCardGorrowPayTableRow::CardBet() const {
  const KenoGame* game = KenoGame::Instance();
  if (!game || boardIndex < 0 || boardIndex >= static_cast<int>(game->Cards.size())) return 0;
  return game->Cards[static_cast<std::size_t>(boardIndex)]->Bet;
}

void FourCardGorrowPayTableRow::OnDrawEgg(int eggIndex) {
  const auto& positions = FourCardGorrowGame::EggPositions;
  if (boardIndex < 0 || boardIndex >= static_cast<int>(positions.size())) return;
  if (eggIndex < 0 || eggIndex >= static_cast<int>(eggsText.size()) || !eggsText[static_cast<std::size_t>(eggIndex)]) return;
  // Positions count from zero while the label counts from one, so position 0 reads "1" and
  // position 14 reads "15".
  const int position = positions[static_cast<std::size_t>(boardIndex)][static_cast<std::size_t>(eggIndex)];
  eggsText[static_cast<std::size_t>(eggIndex)]->text = std::to_string(position + 1);
}

void FourCardGorrowPayTableRow::PostOnDraw(int drawnNumber) {
  if (!FourCardGorrowGame::IsNumberOnAnEgg(boardIndex, drawnNumber)) return;
  // Keeps the eggs[eggCounter - 1] access below in range once every icon has been used.
  if (eggCounter >= static_cast<int>(eggs.size())) return;
  ++eggCounter;
  if (auto* audio = AudioController::Get<GorrowAudioManager>()) audio->PlayEggHatch();
  // Icons light up in list order, by number of hits: the first hit takes eggs[0], the second
  // eggs[1], whichever egg holds the drawn number.
  activeEggs.push_back(eggs[static_cast<std::size_t>(eggCounter - 1)]);
  const FourCardGorrowKenoPaytableBoard* board = FourCardGorrowKenoPaytableBoard::Instance();
  // The colour comes from the game's count, not eggCounter, so the game must have counted this
  // number before it raises the event.
  const int hatched = AmountOfEggsHit();
  std::shared_ptr<const engine::Sprite> sprite;
  // With four icons, one or two hits give blue, three give red and four give gold. Without a board
  // the sprite stays null and the icons keep their picture.
  if (board) sprite = hatched == static_cast<int>(eggs.size()) ? board->goldEgg : hatched > 2 ? board->redEgg : board->blueEgg;
  const engine::Color textColour = hatched == 4   ? engine::Color{0, 0, 0, 1}
                                   : hatched == 3 ? engine::Color{1, 0, 0, 1}
                                                  : engine::Color{0, 0, 1, 1};
  // Every icon lit so far is repainted, not just the new one: the third hit also turns the first
  // two from blue to red.
  for (std::size_t i = 0; i < activeEggs.size(); ++i) {
    if (activeEggs[i] && sprite) activeEggs[i]->sprite = sprite;
    if (i < eggsText.size() && eggsText[i]) eggsText[i]->color = textColour;
  }
}

void FourCardGorrowPayTableRow::UpdatePays(int amount) {
  // Keeps the full total, multiplier included, for ShowMultiplierCalculation.
  paysCache = amount;
  EightCardKenoPaytableBoardRow::UpdatePays(amount);
  const int multiplier = FourCardGorrowGame::MultiplierOf(boardIndex);
  // Set after the base call so that this text is the one that stays. A total of 60 with a
  // multiplier of 6 reads "PAYS: 10" until the egg lands; the test also keeps a multiplier of 0
  // out of the division.
  if (paysLabel) paysLabel->text = "PAYS: " + std::to_string(multiplier > 1 ? amount / multiplier : amount);
  // This only ever switches to the big win picture; ClearLastGame switches it back.
  if (ShouldChangePaytableGraphic(amount)) ChangeGraphicToBigWinGraphic(true);
}

bool FourCardGorrowPayTableRow::ShouldChangePaytableGraphic(int win) const {
  // The win must exceed fifty times the bet: with a bet of 4, 200 is not enough and 201 is. The
  // 64-bit product cannot overflow for a large bet.
  return static_cast<long long>(win) > 50LL * CardBet();
}

void FourCardGorrowPayTableRow::ChangeGraphicToBigWinGraphic(bool bigWin) {
  if (paytableGraphic) paytableGraphic->sprite = bigWin ? bigWinPaytableSprite : normalPaytableSprite;
}

void FourCardGorrowPayTableRow::EggLanded(int landedBoardIndex) {
  // The event reaches every enabled row, so each one answers only for its own card.
  if (landedBoardIndex == boardIndex) ShowMultiplierCalculation();
}

void FourCardGorrowPayTableRow::ShowMultiplierCalculation() {
  const int multiplier = FourCardGorrowGame::MultiplierOf(boardIndex);
  // A cached 60 with a multiplier of 6 gives "PAYS: 10 X 6 = 60". The division is whole, so the
  // equation holds only while the total is a multiple of the multiplier.
  if (paysLabel)
    paysLabel->text = multiplier > 1 ? fmt::format("PAYS: {0} X {1} = {2}", paysCache / multiplier, multiplier, paysCache)
                                     : fmt::format("PAYS: {0}", paysCache);
  // The total is used up here; UpdatePays has to store a new one before the next call.
  paysCache = -1;
}

void FourCardGorrowPayTableRow::ClearLastGame() {
  EightCardKenoPaytableBoardRow::ClearLastGame();
  ResetEggs();
  ChangeGraphicToBigWinGraphic(false);
}

void FourCardGorrowPayTableRow::ResetEggs() {
  // The counter and the list of lit icons grow together in PostOnDraw, so they are reset together.
  eggCounter = 0;
  activeEggs.clear();
  const FourCardGorrowKenoPaytableBoard* board = FourCardGorrowKenoPaytableBoard::Instance();
  for (engine::Image* egg : eggs)
    if (egg && board) egg->sprite = board->greyEgg;
  for (engine::Text* text : eggsText) {
    if (!text) continue;
    text->text.clear();
    text->color = engine::Color{0, 0, 0, 1};
  }
}
