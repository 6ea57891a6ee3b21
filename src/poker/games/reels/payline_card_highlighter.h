#pragma once

#include <array>
#include <vector>

#include "engine/component.h"

namespace engine {
class RectTransform;
class SceneObject;
class UILineRenderer;
}  // namespace engine
class SpinHandInterface;
struct PaylineConfig;

// Outlines the cards that make a winning line's category: one box per reel cell, made once over
// the cells' places and shown as a line asks.
class PaylineCardHighlighter : public engine::Component {
public:
  struct HighlightObjects {
    engine::SceneObject* Parent = nullptr;
    engine::SceneObject* Mask = nullptr;
    engine::UILineRenderer* Outline = nullptr;
  };

  // Copied over each highlighted card; optional.
  engine::SceneObject* MaskTemplate = nullptr;
  float LineThickness = 14.0f;

  // Only the first time: finds the hand display and makes the boxes, all hidden.
  void Init();
  void Hide();
  // Shows the boxes of the line's cells whose column contributes.
  void ShowPayline(const PaylineConfig& line, const std::array<bool, 5>& contributingCards);
  engine::RectTransform* GetCard(int row, int column) const;

  // Per reel column, per row.
  const std::vector<std::vector<HighlightObjects>>& Highlights() const { return _highlights; }

  std::unique_ptr<Component> Clone() const override { return CloneAs<PaylineCardHighlighter>(); }

private:
  void CreateBoxes();
  HighlightObjects CreateBox(int column, int row);

  SpinHandInterface* _handInterface = nullptr;
  std::vector<std::vector<HighlightObjects>> _highlights;
  bool _initialised = false;
};
