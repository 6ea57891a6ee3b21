/*
 * Records the extra balls of a game as (number, card) pairs and turns them into ball colours,
 * while the wins drive the row's animation and background. Pairs arrive through the draw event
 * subscribed in Awake. A mark looks its own pair up in its row when it is hit, so the pair must be
 * there before OnHit runs. ClearLastGame takes pairs, colours, animation and golden background off
 * together.
 */
#include "keno/games/ondrith_keno_paytable_board_row.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/outline.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/multi_keno_game.h"
#include "keno/games/keno_ondrith_draw_controller.h"
#include "shell/log_manager.h"

void OndrithPaytableBoardRowDrawBall::SetIndices(int card) {
  ballIndex = card;
  cardIndex = card;
}

void OndrithPaytableBoardRowDrawBall::OnHit() {
  // The base hit look goes first, so that the extra-ball colours are the ones left showing.
  EightCardPaytableBoardRowDrawBall::OnHit();
  SetOndrithColours();
}

void OndrithPaytableBoardRowDrawBall::SetOndrithColours() {
  const EightCardKenoPaytableBoard* board = EightCardKenoPaytableBoard::Instance();
  const auto* row = board ? dynamic_cast<const OndrithKenoPaytableBoardRow*>(board->RowFor(cardIndex)) : nullptr;
  // Without a matching pair the mark keeps the ordinary hit look.
  if (!row || !row->HasOndrith(Number, ballIndex)) return;
  if (ballImg) ballImg->color = kOndrithBallColor;
  if (numberLabel) numberLabel->color = kOndrithNumberColor;
  AddOndrithOutline(Object());
}

void OndrithPaytableBoardRowDrawBall::AddOndrithOutline(engine::SceneObject& object) {
  // A second hit before the clear keeps the outline already there.
  if (ondrithOutline) return;
  ondrithOutline = &object.AddComponent<engine::Outline>();
  ondrithOutline->effectColor = kOutlineColor;
  ondrithOutline->effectDistance = {2.0f, 2.0f};
}

void OndrithPaytableBoardRowDrawBall::ResetOndrithColours() {
  if (ballImg) ballImg->color = engine::Color::White();
  if (numberLabel) numberLabel->color = kNumberColor;
  if (ondrithOutline) ondrithOutline->Destroy();
  // Dropped at once, so that the next extra ball can add a new outline.
  ondrithOutline = nullptr;
}

void OndrithKenoPaytableBoardRow::Awake() {
  EightCardKenoPaytableBoardRow::Awake();
  ondrithDraw_ = KenoOndrithDrawController::OnOndrithDraw.Subscribe(
      [this](int number, int cardIndex) { OnOndrithDraw(number, cardIndex); });
}

// The scene gives the row its marks, index and picture after creating it.
void OndrithKenoPaytableBoardRow::Start() {
  SetIndicesOfBalls();
  background = Object().GetComponent<engine::Image>();
  // Kept now because turning golden overwrites the sprite, and the clear needs the first picture
  // back.
  if (background) normalBackground = background->sprite;
}

void OndrithKenoPaytableBoardRow::SetIndicesOfBalls() {
  for (EightCardPaytableBoardRowDrawBall* ball : drawBalls)
    if (auto* ondrith = dynamic_cast<OndrithPaytableBoardRowDrawBall*>(ball)) ondrith->SetIndices(index);
}

const KenoCard* OndrithKenoPaytableBoardRow::OwnCard() const {
  const MultiKenoGame* game = MultiKenoGame::Instance();
  // The index is checked against the cards in play, so a row beyond them has no card and callers
  // must handle null.
  if (!game || index < 0 || index >= static_cast<int>(game->Cards.size())) return nullptr;
  return game->Cards[static_cast<std::size_t>(index)].get();
}

void OndrithKenoPaytableBoardRow::OnOndrithDraw(int number, int cardIndex) {
  // Stored before the checks below: the marks need the pair even when this row has no card or
  // animation to show.
  OndrithLocations.emplace_back(number, cardIndex);
  const KenoCard* card = OwnCard();
  if (!card || !ondrithAnimator) {
    LogManager::LogError(fmt::format(
        "Ondrith Draw null reference exception: OndrithLocations: {0} EightCardKenoGameInstance: {1} OndrithAnimation: {2}",
        OndrithLocations.size(), card ? "set" : "null", ondrithAnimator ? ondrithAnimator->Name() : "null"));
    return;
  }
  const int win = card->Winnings();
  if (win <= 0) return;
  ondrithAnimator->SetActive(true);
  if (ShouldChangePaytableGraphic(win)) ChangeGraphicToBigWinGraphic(true);
}

// The pays come in after the extra ball's hit; the row's animation then shows that win too.
void OndrithKenoPaytableBoardRow::UpdatePays(int amount) {
  EightCardKenoPaytableBoardRow::UpdatePays(amount);
  if (amount > 0 && ondrithAnimator && HasOndrithOfOwnCard()) ondrithAnimator->SetActive(true);
  if (ShouldChangePaytableGraphic(amount)) ChangeGraphicToBigWinGraphic(true);
}

bool OndrithKenoPaytableBoardRow::ShouldChangePaytableGraphic(int win) const {
  const KenoCard* card = OwnCard();
  // The product is taken in 64 bits so that a large bet cannot overflow int. The comparison is
  // strict: a bet of 3 gives 150, so a win of 150 stays plain and 151 turns golden.
  return card && static_cast<long long>(card->Bet) * kBigWinTimesBet < win;
}

void OndrithKenoPaytableBoardRow::ChangeGraphicToBigWinGraphic(bool big) {
  if (background) background->sprite = big ? goldenBackground : normalBackground;
}

void OndrithKenoPaytableBoardRow::ClearLastGame() {
  EightCardKenoPaytableBoardRow::ClearLastGame();
  ResetOndrithDisplay();
  ChangeGraphicToBigWinGraphic(false);
}

void OndrithKenoPaytableBoardRow::ResetOndrithDisplay() {
  OndrithLocations.clear();
  if (ondrithAnimator) ondrithAnimator->SetActive(false);
  ResetBalls();
}

void OndrithKenoPaytableBoardRow::ResetBalls() {
  for (EightCardPaytableBoardRowDrawBall* ball : drawBalls)
    if (auto* ondrith = dynamic_cast<OndrithPaytableBoardRowDrawBall*>(ball)) ondrith->ResetOndrithColours();
}

bool OndrithKenoPaytableBoardRow::HasOndrith(int number, int cardIndex) const {
  // Both halves must match, since a row also holds the other cards' pairs: (5, 0) leaves a 5 on
  // card 1 ordinary.
  return std::find(OndrithLocations.begin(), OndrithLocations.end(), std::make_pair(number, cardIndex)) !=
         OndrithLocations.end();
}

bool OndrithKenoPaytableBoardRow::HasOndrithOfOwnCard() const {
  return std::any_of(OndrithLocations.begin(), OndrithLocations.end(),
                     [this](const auto& location) { return location.second == index; });
}
