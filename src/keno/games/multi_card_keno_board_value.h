#pragma once

#include <memory>
#include <string>

#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_board_value.h"

// A card's look on the multi-card board: its tiles, circle colours, frame colour and the badge
// label that names it ("*" or the like for the shared style of numbers on several cards).
class MultiCardKenoBoardStyles : public KenoBoardValueBadgeStyles {
public:
  std::shared_ptr<const engine::Sprite> hitBadge;
  std::shared_ptr<const engine::Sprite> normalTile;
  std::shared_ptr<const engine::Sprite> drawnTile;
  std::shared_ptr<const engine::Sprite> hitTile;
  engine::Color borderColor = engine::Color::White();
  engine::Color hitColor = engine::Color::White();
  engine::Color pickedColor = engine::Color::White();
  std::string pickBadgeLabel;
};

// A number cell of the multi-card board: the number, or when picked a coloured circle with the
// badge label of the card that picked it.
class MultiCardKenoBadgeBoardValue : public KenoBoardValue {
public:
  static constexpr int NormalFontSize = 50;
  static constexpr int AstrixFontSize = 65;

  // Scene data.
  engine::Text* pickBadgeText = nullptr;
  engine::SceneObject* numberCircle = nullptr;
  engine::Image* circleImg = nullptr;
  engine::Image* buttonImage = nullptr;
  engine::Color defaultTextColour{0.4705883f, 0.482353f, 0.509804f, 1.0f};

  const MultiCardKenoBoardStyles* Style() const { return dynamic_cast<const MultiCardKenoBoardStyles*>(ActiveStyles); }

  void Awake() override;
  void LoadData(const KenoCard::KenoCardValue& value) override;
  // Off the single view a press only asks the player to select a card.
  void OnButtonPressed() override;
  void Pick(bool doPick, bool silent) override;
  void SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle) override;
  void SetDrawn(bool drawn) override;
  void SetPickBadge(const std::string& label);
  // On: the badge with label over the circle; off: the number.
  void WinFlashCycle(bool state, const std::string& label);

private:
  void ShowBadge(bool shown);
  void ShowNumber(bool shown);
};
