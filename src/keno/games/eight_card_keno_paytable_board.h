#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "keno/engine/multi_keno_paytable_board.h"

namespace engine {
class Image;
}

// One small ball of a card row: a picked number, turned to the hit colour once drawn.
class EightCardPaytableBoardRowDrawBall : public engine::Component {
public:
  static constexpr engine::Color normalColor = engine::Color::White();

  int Number = 0;
  engine::Image* ballImg = nullptr;
  engine::Text* numberLabel = nullptr;
  engine::Color hitColor{1.0f, 0.85f, 0.2f, 1.0f};

  virtual void Draw(int number);
  virtual void OnHit();
  virtual void Hide();
};

// One card's row of the all-cards view: its bet, its marked count and a ball per picked
// number, its hits and pays, and a prompt while it has no bet or no spots.
class EightCardKenoPaytableBoardRow : public engine::Component {
public:
  static constexpr const char* NoBetMessage = "Click to Add a Card";
  static constexpr const char* NoPicksMessage = "Mark Spots to Play";

  engine::Text* betLabel = nullptr;  // optional
  engine::Text* pickedLabel = nullptr;
  engine::Text* hitLabel = nullptr;
  engine::Text* paysLabel = nullptr;
  engine::Text* messageLabel = nullptr;
  // At least the game's maximum picks.
  std::vector<EightCardPaytableBoardRowDrawBall*> drawBalls;
  int bet = 0;
  int picks = 0;
  int pays = 0;
  bool isSelected = false;

  void Awake() override { HideDrawBalls(); }
  virtual void UpdatePays(int amount);
  virtual void UpdateBet(int amount);
  virtual void ClearLastGame();
  void UpdatePicked(int picked, const KenoCard& card);
  void UpdateHits(int hits, const KenoCard& card);
  void UpdatePays(int amount, const std::string& text);
  void SetMessage();
  void SetMessage(const std::string& text);
  void ShowPicked(const KenoCard& card);
  void ShowDrawBall(int number, std::size_t ball);
  void HideDrawBalls();
  void UpdateDrawBallHits(const KenoCard& card);
  void SetSelected(bool selected) { isSelected = selected; }

protected:
  // Whether a card without a bet still shows how many spots it has.
  virtual bool ShowsPicksWithoutBet() const { return true; }
};

// The pay list of the four- and eight-card titles: the shown card's bet and pay rows, whose hit
// row blinks after a game, or in the overview and the draw view the scene's row per card.
// Published as Instance while enabled; enabled before the game builds its cards.
class EightCardKenoPaytableBoard : public MultiKenoPaytableBoard {
public:
  std::vector<EightCardKenoPaytableBoardRow*> cards;  // scene data, by card index
  engine::Text* singleViewBetLabel = nullptr;
  engine::Text* singleViewBetValue = nullptr;
  engine::Image* singleViewBackground = nullptr;
  engine::SceneObject* markSpotsNag = nullptr;

  static EightCardKenoPaytableBoard* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStateBegins(State* state) override;
  void OnDisplayCard(KenoCard* card) override;
  void OnBetChanged() override;
  void OnHit(KenoCard* card) override;
  void StopHighlightWin() override;
  void BuildRows(const KenoPaytable& table) override;
  void UpdateLabelDisplays() override;
  void UpdateOverviewBoard(int index) override;
  virtual void OnDisplayOverview();
  virtual void UpdateOverviewBoard(const KenoCard& card);

  void SelectActiveCard(int index);
  void SetCardBet(const KenoCard& card);
  void OnPicksChanged();
  void UpdateDisplayAll();
  // Empties every card row's hits and pays.
  void OnLastGameCleared();
  EightCardKenoPaytableBoardRow* RowFor(int index) const;

protected:
  // Below this many spots the shown card's prompt to mark them is up.
  virtual int MarkSpotsThreshold() const;
  // The plain board leaves the win row to the engine's highlight.
  virtual bool HighlightsOwnWinRow() const { return true; }
  const KenoCard* ShownCard() const;
  void ShowMarkSpotsNag(const KenoCard& card) const;

private:
  void StartOwnHighlight();
  engine::Routine OwnHighlightWinRow();

  static inline EightCardKenoPaytableBoard* instance_ = nullptr;
  engine::RoutineHandle ownFlash_;
  std::vector<engine::Subscription> own_;
};

// The star titles' pay list: a bet change also redraws the shown card's pay rows at once.
class OmbriskPaytableBoard : public EightCardKenoPaytableBoard {
public:
  void OnBetChanged() override;
};
