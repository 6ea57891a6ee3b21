#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Prefab;
class SceneObject;
class Text;
}  // namespace engine
class KenoCard;
class KenoPaytable;

// One column of the game info grid: the pays of one spot count, a strike over every hit count
// that pays nothing.
class KenoGameInfoPayColumn : public engine::Component {
public:
  // Where a grid row sits inside its column, in column proportions.
  struct RowAnchor {
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
  };

  // Index hits - 1; none where the entry pays 0.
  std::vector<engine::Text*> markedLabels;
  engine::Text* titleLabel = nullptr;
  engine::SceneObject* columnTransform = nullptr;
  // Scene data: their roots are placed over a row.
  std::shared_ptr<engine::Prefab> strikeTemplate;
  std::shared_ptr<engine::Prefab> payLabelTemplate;
  std::shared_ptr<engine::Prefab> separatorTemplate;

  int NumLabels() const { return static_cast<int>(markedLabels.size()); }
  // anchors: entry 0 the title row, entry h the row of h hits.
  void Initialise(int numMarked, const std::vector<int>& pays, const std::vector<RowAnchor>& anchors,
                  float columnBottom);
  bool HasMarkSpot(int index) const;
  void SetPayValue(int index, int pay);
};

// The game info panel: the whole paytable as a grid, one column per spot count, one row per hit
// count, each cell the win at a bet the player steps inside the panel. The panel's bet is for
// viewing only and never changes the game's bets.
class KenoGameInfo : public engine::Component {
public:
  engine::Text* betLabel = nullptr;
  engine::Button* betDownBtn = nullptr;
  engine::Button* betUpBtn = nullptr;
  // Index picks - 1.
  std::vector<KenoGameInfoPayColumn*> payColumns;
  std::shared_ptr<engine::Prefab> hitTitleTemplate;
  std::shared_ptr<engine::Prefab> hitRowTemplate;
  std::shared_ptr<engine::Prefab> payColumnTemplate;
  engine::SceneObject* tableParent = nullptr;
  std::vector<engine::SceneObject*> columnParents;
  engine::Text* titleLabel = nullptr;
  const KenoPaytable* Paytable = nullptr;
  int CurrentBet = 1;
  int MaxBet = 0;
  std::vector<KenoGameInfoPayColumn::RowAnchor> anchorData;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  KenoGameInfoPayColumn* GetPayColumn(int numMarked) const;
  virtual void SetBetLabel();
  void BetDown();
  void BetUp();

private:
  int MaximumPicks() const;
  int Increment() const;
  void BuildLayout();
  void BuildHitColumn(engine::SceneObject& column);
  void BuildPayColumns();
  void SetInitialBet();
  void FollowGameBet();
  void UpdateValues();
  const KenoCard* ReferenceCard() const;

  std::vector<engine::Subscription> subscriptions_;
};

// The game info panel of the star-board screens; it behaves as the plain panel.
class OmbriskGameInfo : public KenoGameInfo {};

// The dialog that holds the game info panel.
class KenoGameInfoDialog : public Dialog {
public:
  KenoGameInfo* gameInfo = nullptr;
};

// Opens the game info dialog from the button on its own object.
class OpenSeePaysDialogButton : public engine::Component {
public:
  void Awake() override;

private:
  engine::Subscription click_;
};
