/*
 * Builds an outline box for each reel cell once and afterwards just switches boxes on and off.
 * Init must run first: it finds the hand display among the parents and creates the boxes, stored
 * by column and then by row. ShowPayline hides what the previous line left and activates the boxes
 * the new line needs. Before Init, Hide does nothing and ShowPayline finds no boxes.
 */
#include "poker/games/reels/payline_card_highlighter.h"

#include <string>

#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/ui_line_renderer.h"
#include "poker/games/reels/payline_config.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel.h"

void PaylineCardHighlighter::Init() {
  if (_initialised) return;
  _handInterface = Object().GetComponentInParent<SpinHandInterface>();
  CreateBoxes();
  // Set before Hide, which returns early while this is false and would leave the new boxes
  // visible.
  _initialised = true;
  Hide();
}

void PaylineCardHighlighter::Hide() {
  if (!_initialised) return;
  for (auto& column : _highlights)
    for (HighlightObjects& box : column)
      if (box.Parent) box.Parent->SetActive(false);
}

// Row comes first here, but column comes first in CreateBox and in _highlights.
engine::RectTransform* PaylineCardHighlighter::GetCard(int row, int column) const {
  return _handInterface ? _handInterface->GetCardTransform(row, column) : nullptr;
}

void PaylineCardHighlighter::CreateBoxes() {
  _highlights.clear();
  if (!_handInterface) return;
  for (std::size_t c = 0; c < _handInterface->Reels.size(); ++c) {
    const SpinReel* reel = _handInterface->Reels[c];
    std::vector<HighlightObjects> column;
    // A null reel still adds an empty column, so that _highlights[c] keeps matching reel c.
    for (int r = 0; reel && r < reel->ReelSize; ++r) column.push_back(CreateBox(static_cast<int>(c), r));
    _highlights.push_back(std::move(column));
  }
}

PaylineCardHighlighter::HighlightObjects PaylineCardHighlighter::CreateBox(int column, int row) {
  const engine::RectTransform* card = GetCard(row, column);
  engine::SceneObject& parent =
      engine::AddUiChild(Object(), "Highlight - " + std::to_string(column) + " " + std::to_string(row));
  // Keeps a layout group on the parent from moving the box off its card.
  parent.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& box = engine::UiRect(parent);
  box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  box.SetSizeDelta({0.0f, 0.0f});
  // Placed before the corners are converted below, since they are taken relative to the box.
  if (card) box.SetPosition(card->Position());

  engine::SceneObject* mask = nullptr;
  if (MaskTemplate) {
    mask = &engine::Instantiate(*MaskTemplate, &parent);
    if (engine::RectTransform* maskRect = mask->Rect()) maskRect->SetLocalPosition({0.0f, 0.0f, 0.0f});
    mask->SetActive(true);
  }
  std::array<engine::Vector2, 4> corners{};
  if (card) {
    const auto world = card->WorldCorners();
    for (std::size_t i = 0; i < 4; ++i) corners[i] = box.InverseTransformPoint({world[i].x, world[i].y});
  }
  // Corners 1 to 2 give the width and 0 to 1 the height. With a thickness of 14, a card 100 by 140
  // in the box's units gets a mask of 107 by 147.
  if (mask && mask->Rect())
    mask->Rect()->SetSizeDelta({corners[2].x - corners[1].x + LineThickness / 2.0f,
                                corners[1].y - corners[0].y + LineThickness / 2.0f});

  engine::SceneObject& outlineObject = engine::AddUiChild(parent, "outline");
  auto& outline = outlineObject.AddComponent<engine::UILineRenderer>();
  outline.raycastTarget = false;
  outline.lineThickness = LineThickness;
  // The last point halfway along the first side closes the corner without a gap.
  outline.points = {corners[0], corners[1], corners[2], corners[3], corners[0], (corners[0] + corners[1]) / 2.0f};
  return {&parent, mask, &outline};
}

void PaylineCardHighlighter::ShowPayline(const PaylineConfig& line, const std::array<bool, 5>& contributingCards) {
  Hide();
  for (std::size_t c = 0; c < line.evalIndices.size() && c < _highlights.size(); ++c) {
    // evalIndices holds one row per column: with rows {1, 1, 1, 0, 2} and the first three flags
    // set, row 1 lights up in columns 0 to 2.
    if (!contributingCards[c]) continue;
    const int row = line.evalIndices[c];
    if (row < 0 || row >= static_cast<int>(_highlights[c].size())) continue;
    HighlightObjects& box = _highlights[c][static_cast<std::size_t>(row)];
    if (!box.Parent) continue;
    box.Parent->SetActive(true);
    if (!box.Outline) continue;
    box.Outline->sprite = line.lineTexture;
    // White leaves the texture's own colours; without a texture the sprite is null and the line's
    // colour is used.
    box.Outline->color = line.lineTexture ? engine::Color::White() : line.lineColor;
  }
}
