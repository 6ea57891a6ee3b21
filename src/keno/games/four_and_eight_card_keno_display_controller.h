#pragma once

#include <vector>

#include "keno/games/vl_keno_card_display_controller.h"

// The board of the four- and eight-card titles: outside the single view a quick pick fills the
// cards one by one, 0.4 s apart (page by page in the overview, each card shown in turn in the
// draw view), and an erase empties them the same way.
class FourAndEightCardKenoDisplayController : public VLKenoCardDisplayController {
public:
  static constexpr float QuickPickWaitTime = 0.4f;
  using CardList = std::vector<KenoCard*>;

  // Opens with the game's default quick-pick count.
  void Start() override;
  void EraseAllPicks(bool silent) override;
  void OnDraw(int number, bool isHit) override;
  engine::Routine QuickPick(Completion completion) override;
  void OnStartGame() override;

  virtual engine::Routine QuickPickAllCards();
  virtual engine::Routine ErasePicks_DrawView(bool silent);
  // Each card of the list in turn, then the pause, also after the last.
  virtual engine::Routine QuickPickCards(CardList cards);
  // The quick pick of the single-card view.
  virtual engine::Routine QuickPickShownCard(Completion completion);

  // Every card's picks cleared without events, its board redrawn.
  void EraseAllInstant();
  engine::Routine ErasePicks_Overview(bool silent);

protected:
  CardList AllCards() const;
  CardList PageCards(int page) const;
  // The quick pick's count once its minimum is checked.
  void CheckNumQuickPicks();
  void EnablePanelQuickPickAndErase() const;
  // One card's spots in a walk through the cards; position is its place in the list.
  virtual void QuickPickCard(KenoCard& card, int position);
  // The card just filled: its mini board in the overview, else the card shown singly.
  virtual void ShowQuickPickedCard(const KenoCard& card, int position, int count);
  // The end of the draw-view erase's walk through the cards: the merged draw board again, the
  // selection checked.
  virtual void ReturnToDrawViewAfterErase();
};
