#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keno/engine/keno_paytable_board.h"

// One card's summary row in the all-cards view: its bet, spots, hits and pays.
class KenoPaytableBoardOverviewRow : public engine::Component {
public:
  engine::Text* idLabel = nullptr;
  engine::Text* hitLabel = nullptr;
  engine::Text* paysLabel = nullptr;
  engine::Text* betLabel = nullptr;  // optional
  engine::Text* pickedLabel = nullptr;
  std::string idPrefix = "CARD ";

  virtual void Init(const KenoCard& card);
  virtual void UpdateHits(int hits);
  virtual void UpdatePays(int pays);
  virtual void UpdatePicked(int picked);
  // Blanks the hits and pays of the card's last game.
  virtual void ClearLastGame();
  // A bet of 0 also clears the last game.
  void UpdateBet(int bet);
};

// The pay list of the multi-card screens: the shown card's pay list, or with no card shown one
// summary row per card and the number of cards played. Published as Instance while enabled.
class MultiKenoPaytableBoard : public SingleKenoPaytableBoard {
public:
  std::shared_ptr<engine::Prefab> overviewRowTemplate;
  engine::SceneObject* overviewRowParent = nullptr;
  engine::SceneObject* singleCardView = nullptr;
  engine::SceneObject* allCardView = nullptr;
  engine::Text* numCardsPlayedLabel = nullptr;  // optional
  std::vector<KenoPaytableBoardOverviewRow*> overviewRows;
  int activeBoardIndex = -1;

  static MultiKenoPaytableBoard* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDisplayCard(KenoCard* card) override;
  void OnBetChanged() override;
  void OnHit(KenoCard* card) override;
  void UpdateDisplay(int picks, int multiplier) override;
  void BuildRows(const KenoPaytable& table) override;

  virtual void UpdateOverviewBoard(int index);
  void OnDisplayOverview();
  void UpdateOverview();
  void UpdateCardsPlayed();

private:
  void BuildOverviewRows();
  static void ShowView(engine::SceneObject* view, bool shown);

  static inline MultiKenoPaytableBoard* instance_ = nullptr;
};
