#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "poker/games/multihand/vl_multiplier_mapping.h"
#include "poker/round/game_see_pays_table.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// The list of every paying result of the active paytable with the multiplier it earns, and the
// status line of the feature.
class VLSingleMultiplierTable : public engine::Component {
public:
  struct RowText {
    engine::RectTransform* ParentTransform = nullptr;
    engine::Text* Eval = nullptr;
    engine::Text* Value = nullptr;
  };

  engine::SceneObject* RowParent = nullptr;
  engine::Text* StatusText = nullptr;
  engine::SceneObject* EvalTextTemplate = nullptr;
  engine::SceneObject* ValTextTemplate = nullptr;
  float EvalXAnchor = 0.8f;
  int MultiLineThreshold = 20;
  std::string BonusEnabledText, BonusDisabledText;
  engine::Color ActiveTextColor = engine::Color::White(), InactiveTextColor = engine::Color::White();

  void OnEnable() override;
  void OnDisable() override;

  void UpdateTable(const VLMultiplierMap<std::int32_t>& map);
  void OnActiveStatusChanged(bool active);
  // Null when the row cannot be made (no row parent or templates).
  RowText* GetRowText(int index);
  void HideAll();
  void UpdateRowY();
  void UpdateTextColor(bool active);

  const std::vector<RowText>& Rows() const { return _rowText; }

private:
  std::vector<RowText> _rowText;
  engine::Subscription mapChanged_, activeChanged_;
};

// The pay grid of the hand games; with fewer value columns than bet levels it shows a window of
// levels around the current bet.
class VLSeePaysTable : public GameSeePaysTable {
public:
  using SeePaysTable::FlashWin;

  std::string GetPayTextFor(int col, const PaytableItem& item, bool isBetMax) override;
  void OnBetChanged() override;
  void UpdateHighlight() override;
  void FlashWin(EvalType eval, std::int32_t winBet) override;
  // The bet level index (0 to 4) that display column col shows.
  int GetAdjustedCol(int col) const;
};

// Follows the active status through the animator's "bonusActive".
class VLBonusBox : public engine::Component {
public:
  static constexpr const char* BonusActive = "bonusActive";

  void OnEnable() override;
  void OnDisable() override;
  void OnActiveStatusChanged(bool active);

private:
  engine::Subscription activeChanged_;
};
