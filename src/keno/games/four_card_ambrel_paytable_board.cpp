/*
 * Keeps a card row's gold look in step with its card's win and puts scarabs on the row's balls.
 * The board turns a row gold from its hit handler. The row then swaps the hit picture that its
 * balls will use, and a clear restores the look that Awake recorded. Whether a ball counts as hit
 * is read from its current picture, so the pictures are state as well as display.
 */
#include "keno/games/four_card_ambrel_paytable_board.h"

#include <string>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_states.h"

namespace {

// Null balls and balls of another type fail the cast and are skipped.
template <typename Action>
void ForEachScarabBall(const EightCardKenoPaytableBoardRow& row, Action action) {
  for (EightCardPaytableBoardRowDrawBall* ball : row.drawBalls)
    if (auto* scarabBall = dynamic_cast<FourCardAmbrelBoardRowDrawBall*>(ball)) action(*scarabBall);
}

}  // namespace

// The picture alone: the ball keeps its colour.
void FourCardAmbrelBoardRowDrawBall::Draw(int number) {
  Number = number;
  if (numberLabel) numberLabel->text = std::to_string(number);
  // Starts from the plain picture, so a reused ball no longer reads as hit in ShowsHit.
  if (ballImg) ballImg->sprite = normalBall;
  Object().SetActive(true);
}

void FourCardAmbrelBoardRowDrawBall::OnHit() {
  if (ballImg) ballImg->sprite = hitBall;
}

bool FourCardAmbrelBoardRowDrawBall::ShowsHit() const { return ballImg && ballImg->sprite != normalBall; }

void FourCardAmbrelPaytableBoardRow::Awake() {
  EightCardKenoPaytableBoardRow::Awake();
  // The scene's own look is recorded here, before a gold background can replace it; ClearLastGame
  // depends on these values.
  if (background) normalBackround = background->sprite;
  if (paysLabel) normalTextColor = paysLabel->color;
  if (auto* first = drawBalls.empty() ? nullptr : dynamic_cast<FourCardAmbrelBoardRowDrawBall*>(drawBalls.front())) {
    normalBall = first->normalBall;
    normalHitBall = first->hitBall;
  }
  HideScarabs();
}

bool FourCardAmbrelPaytableBoardRow::IsGold() const {
  return background && goldBackground && background->sprite == goldBackground;
}

void FourCardAmbrelPaytableBoardRow::EnableGoldBackground(bool enabled) {
  if (background) background->sprite = enabled ? goldBackground : normalBackround;
  if (enabled) {
    // Only the picture for later OnHit calls changes; the sprite now on screen is left alone.
    ForEachScarabBall(*this, [](FourCardAmbrelBoardRowDrawBall& ball) { ball.hitBall = ball.goldBall; });
    if (paysLabel) paysLabel->color = goldHitColor;
  }
  // The routine is started only on a row that is active in the scene.
  if (Object().ActiveInHierarchy()) StartRoutine(SetDrawBallTextColour(), "SetDrawBallTextColour");
}

engine::Routine FourCardAmbrelPaytableBoardRow::SetDrawBallTextColour() {
  co_await engine::NextFrame();
  ForEachScarabBall(*this, [](FourCardAmbrelBoardRowDrawBall& ball) {
    if (ball.ShowsHit() && ball.numberLabel) ball.numberLabel->color = ball.hitColor;
  });
}

void FourCardAmbrelPaytableBoardRow::HideScarabs() {
  ForEachScarabBall(*this, [](FourCardAmbrelBoardRowDrawBall& ball) {
    if (ball.Scarab) ball.Scarab->SetActive(false);
  });
}

void FourCardAmbrelPaytableBoardRow::ShowScarab(int number) {
  const std::string text = std::to_string(number);
  ForEachScarabBall(*this, [&text](FourCardAmbrelBoardRowDrawBall& ball) {
    // The whole label is compared, so 7 matches "7" but not "17".
    if (ball.Scarab && ball.numberLabel && ball.numberLabel->text == text) ball.Scarab->SetActive(true);
  });
}

void FourCardAmbrelPaytableBoardRow::ClearLastGame() {
  // Restores the background only; the balls' hit pictures and the pays colour are put back by the
  // steps below.
  EnableGoldBackground(false);
  ForEachScarabBall(*this, [this](FourCardAmbrelBoardRowDrawBall& ball) {
    ball.normalBall = normalBall;
    ball.hitBall = normalHitBall;
    if (ball.ballImg) ball.ballImg->sprite = normalBall;
    if (ball.numberLabel) ball.numberLabel->color = engine::Color::Black();
  });
  if (paysLabel) paysLabel->color = normalTextColor;
  HideScarabs();
  EightCardKenoPaytableBoardRow::ClearLastGame();
}

void FourCardAmbrelPaytableBoard::OnStateBegins(State* state) {
  OmbriskPaytableBoard::OnStateBegins(state);
  if (!dynamic_cast<State::Pick*>(state) || !firstGame) return;
  firstGame = false;
  UpdateLabelDisplays();
}

void FourCardAmbrelPaytableBoard::OnHit(KenoCard* card) {
  // Strictly above: a win of 100 leaves the row as it is, 101 turns it gold. This comes before the
  // base handler, so a ball hit from there on takes the gold picture.
  if (card && card->Winnings() > FourCardAmbrelPaytableBoardRow::GoldAbove)
    if (auto* row = dynamic_cast<FourCardAmbrelPaytableBoardRow*>(RowFor(card->Index))) row->EnableGoldBackground(true);
  OmbriskPaytableBoard::OnHit(card);
}
