/*
 * Lays out the small hands of the multi-hand screens and shows the result of a hand.
 * CorlithDynamicMiniHands sizes its slot list from the dealer at start; a routine one frame later
 * builds the objects, places them and writes their hands into the dealer. The hand views pass a
 * result to the shared win display before they colour or label it themselves. Dealer and win
 * display are global instances that may be absent, so both are checked before use.
 */
#include "poker/games/multihand/corlith_hand_views.h"

#include <algorithm>
#include <string>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/eval_labels.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "poker/round/swipeable_cards.h"
#include "shell/game_config.h"
#include "shell/screen_safe_area.h"

namespace {

void AddToWinDisplay(EvalType eval) {
  if (CorlithWinDisplay* display = CorlithWinDisplay::Instance()) display->AddWin(eval);
}

// Without a game config this is false, so the win amount stays untouched.
bool FiftyHandScreen() {
  const GameConfig* config = GameConfig::Instance();
  return config && config->game == Game::Penwick;
}

engine::Vector2 SizeOf(const engine::SceneObject* object) {
  const engine::RectTransform* rect = object ? object->Rect() : nullptr;
  return rect ? engine::Vector2{rect->Width(), rect->Height()} : engine::Vector2{};
}

}  // namespace

// --- layout ---

void CorlithDynamicMiniHands::Start() {
  const Dealer* dealer = Dealer::_instance();
  // The main hand takes dealer slot 0 and has no mini hand, hence one fewer; the clamp keeps a
  // dealer without hands from giving a negative size.
  const int slots = dealer ? std::max(dealer->NumHands() - 1, 0) : 0;
  hands.assign(static_cast<std::size_t>(slots), nullptr);
  numberOfRows = ScreenSafeArea::IsWidescreen() ? phoneRows : tabletRows;
  StartRoutine(CreateRows(), "CreateRows");
}

// With 99 hands and 7 phone rows, 99 % 7 = 1 is below the minimum of 5, so 8 rows are used. With
// 10 tablet rows the remainder is 9 and 10 rows stay.
int CorlithDynamicMiniHands::RowsForSizing() const {
  const int n = static_cast<int>(hands.size());
  if (numberOfRows <= 0) return 1;
  return n % numberOfRows < minimumBottomHands ? numberOfRows + 1 : numberOfRows;
}

// Ten rows always mean ten per row. Otherwise the division is rounded up by adding one: 99 hands
// over 8 rows give 99 / 8 + 1 = 13, which fills seven rows of 13 and leaves 8 for the short one.
int CorlithDynamicMiniHands::GetHandsPerRow() const {
  if (numberOfRows == 10) return 10;
  return static_cast<int>(hands.size()) / RowsForSizing() + 1;
}

engine::Routine CorlithDynamicMiniHands::CreateRows() {
  co_await engine::NextFrame();
  Dealer* dealer = Dealer::_instance();
  const int a = std::max(GetHandsPerRow(), 1);
  const int c = RowsForSizing();
  const engine::Vector2 area = SizeOf(&Object());
  const engine::Vector2 cell0 = SizeOf(handTemplate);
  // A row of a hands has only a - 1 gaps, so each cell carries that share of the spacing. The row
  // then measures exactly a * cellW, with no gap left over at its end.
  const float dx = static_cast<float>(a - 1) / static_cast<float>(a) * spacing.x;
  const float dy = static_cast<float>(c - 1) / static_cast<float>(c) * spacing.y;
  const float aspect = cell0.y + dy > 0.0f ? (cell0.x + dx) / (cell0.y + dy) : 1.0f;
  float cellH = area.y / static_cast<float>(c);
  float cellW = cellH * aspect;
  // Cells are first sized to fill the height, then shrunk if the row is too wide. In a 1000 by
  // 1000 area with 10 rows of 10 and aspect 1.25, cells start at 125 by 100, need 1250 across, and
  // end at 100 by 80.
  if (cellW * static_cast<float>(a) > area.x) {
    cellW = area.x / static_cast<float>(a);
    cellH = cellW / aspect;
  }
  const float handW = cellW - dx;
  const float handH = cellH - dy;
  // The slot count, not a fixed 99: a screen with fewer hands has fewer slots to fill.
  const int count = static_cast<int>(hands.size());
  // The remainder is the length of the short row, which is filled first and centred on its own
  // starting x.
  const int r = count % a;
  const float fullRowX = handW / 2 - static_cast<float>(a) * cellW / 2;
  const float shortRowX = cellW / 2 - static_cast<float>(r) * cellW / 2;
  const float startY = handH / 2 - static_cast<float>(c) * cellH / 2;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject*& slot = hands[static_cast<std::size_t>(i)];
    // A slot already filled keeps its object and is only placed again. The number passed on is the
    // dealer slot, one above the index here because of the main hand.
    if (!slot && createHand) slot = &createHand(Object(), i + 1);
    if (!slot) continue;
    engine::RectTransform& rect = engine::UiRect(*slot);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({handW, handH});
    // Skips the unused places of the short row. With 99 hands, 10 per row and r = 9, hands 0 to 8
    // keep their index in row 0, and hand 9 becomes place 10, the first of row 1.
    const int place = i < r ? i : i + a - r;
    const int column = place % a;
    const int row = place / a;
    const float x = (i < r ? shortRowX : fullRowX) + (handW + spacing.x) * static_cast<float>(column);
    const float y = startY + (handH + spacing.y) * static_cast<float>(row);
    rect.SetAnchoredPosition({x, y});
    // The dealer's hand count is read again here, so a slot beyond its current hands is never
    // written.
    if (dealer && i + 1 < dealer->NumHands())
      dealer->hands[static_cast<std::size_t>(i + 1)] = slot->GetComponent<Hands::Hand>();
  }
}

// --- mini hand ---

void MiniHandInterface::Awake() {
  HandInterface::Awake();
  ResolveDependencies();
}

void MiniHandInterface::ResolveDependencies() {
  if (!amountDisplayObject) return;
  _amountDisplayImage = amountDisplayObject->GetComponent<engine::Image>();
  _amountDisplayText = amountDisplayObject->GetComponentInChildren<engine::Text>();
}

// The main hand, index 0, gets only the held marker. Other hands turn the card face up while it is
// held and back down when released; a position with no card shows the back.
void MiniHandInterface::OnCardHeld(int index, bool held) {
  SetHeldIndicator(index, held);
  if (!Hand || Hand->Index == 0) return;
  const bool inRange = index >= 0 && index < static_cast<int>(Hand->Cards.size());
  const CardPtr card = inRange ? Hand->Cards[static_cast<std::size_t>(index)] : nullptr;
  if (held && card)
    SetCardSprite(index, *card);
  else
    SetCardBack(index);
}

void MiniHandInterface::SetCardSprite(int index, const Card& card) {
  if (!swipeableCardsArea) return;
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  swipeableCardsArea->SetSpriteForCard(index, binding ? binding->GetCardSprite(card, useMiniCard) : nullptr);
}

// Leaves out the base class's display. UpdateBackground is virtual, so the portrait view adds its
// highlight from here too.
void MiniHandInterface::ShowEvaluation(EvalType eval) {
  AddToWinDisplay(eval);
  UpdateBackground(eval);
}

void MiniHandInterface::UpdateBackground(EvalType eval) {
  const engine::Color colour = EvaluationColours::GetColour(eval);
  if (winIndicatorOutline) winIndicatorOutline->color = colour;
  // The outline is coloured on every screen; what follows belongs to the fifty-hand screen, where
  // ResetBackground hides the amount again.
  if (!FiftyHandScreen()) return;
  if (_amountDisplayImage) _amountDisplayImage->color = colour;
  if (_amountDisplayText) _amountDisplayText->SetText(std::to_string(Hand ? Hand->Win() : 0));
  if (amountDisplayObject) amountDisplayObject->SetActive(true);
}

void MiniHandInterface::ResetBackground() {
  if (winIndicatorOutline) winIndicatorOutline->color = Transparency;
  if (FiftyHandScreen() && amountDisplayObject) amountDisplayObject->SetActive(false);
}

void MiniHandInterface_Portrait::SetHighlightColor(engine::Color colour) {
  if (highlightImage) highlightImage->color = colour;
}

void MiniHandInterface_Portrait::UpdateBackground(EvalType eval) {
  SetHighlightColor(EvaluationColours::GetColour(eval));
  MiniHandInterface::UpdateBackground(eval);
}

void MiniHandInterface_Portrait::ResetBackground() {
  SetHighlightColor(engine::Color::Clear());
  MiniHandInterface::ResetBackground();
}

// --- full-size hands ---

void CorlithHandInterface::ShowEvaluation(EvalType eval) {
  AddToWinDisplay(eval);
  HandInterface::ShowEvaluation(eval);
}

void VossackHandInterface::ShowEvaluation(EvalType eval) {
  AddToWinDisplay(eval);
  HandInterface::ShowEvaluation(eval);
}

void CorlithHandIndicator::Awake() {
  // An image set in the scene wins over the container's own.
  if (!background && container) background = container->GetComponent<engine::Image>();
}

// The label passed in is ignored; the text is looked up from the result instead.
void CorlithHandIndicator::Show(const std::string& /*label*/, std::int32_t win, EvalType evalType,
                                std::int32_t multiplier) {
  if (background) background->color = CorlithWinDisplay::ReturnWinIndicatorColor(evalType);
  HandIndicator::Show(EvalLabels::GetHandLabel(evalType, false), win, evalType, multiplier);
}
