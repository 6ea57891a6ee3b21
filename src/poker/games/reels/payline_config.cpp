/*
 * Shows or hides one payline together with its markers and their bet labels. Initialise gathers
 * the labels and ends with the line hidden and the markers faded; later calls switch the line
 * object, tint the markers and toggle the labels. The bet text is refreshed from LineBetManager
 * when the markers are highlighted.
 */
#include "poker/games/reels/payline_config.h"

#include <string>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/ui_line_renderer.h"
#include "poker/games/reels/line_bet_manager.h"

namespace {

void TintMarkers(const std::vector<engine::SceneObject*>& markers, engine::Color colour) {
  for (engine::SceneObject* marker : markers)
    if (marker)
      if (auto* image = marker->GetComponent<engine::Image>()) image->color = colour;
}

}  // namespace

void PaylineConfig::Initialise() {
  // Markers must be filled before the first call, since initialised_ is set even when the list is
  // empty.
  if (!markers.empty() && !initialised_) {
    betLabels.clear();
    for (engine::SceneObject* marker : markers) {
      engine::Text* label = nullptr;
      if (marker)
        for (const auto& child : marker->Children())
          if ((label = child->GetComponentInChildren<engine::Text>(true))) break;
      // Null is stored for a marker without a label, so both lists match index for index.
      betLabels.push_back(label);
    }
    if (paylineParent)
      if (auto* drawing = paylineParent->Object().GetComponentInChildren<engine::UILineRenderer>(true))
        if (!drawing->sprite) drawing->color = lineColor;
  }
  Hide(true);
  initialised_ = true;
}

void PaylineConfig::Show() {
  if (paylineParent) paylineParent->Object().SetActive(true);
}

// Unlike Show, this also lights the markers and their bet labels.
void PaylineConfig::ShowLineOnly() {
  Show();
  HighlightMarker();
}

void PaylineConfig::Hide(bool fadeMarker) {
  if (paylineParent) paylineParent->Object().SetActive(false);
  if (fadeMarker) FadeMarker();
}

void PaylineConfig::HighlightMarker() {
  TintMarkers(markers, engine::Color::White());
  EnableBetLabels(true);
  // Without a bet manager the labels keep their last text.
  if (const LineBetManager* bets = LineBetManager::_instance()) UpdateBetLabel(bets->BetPerLine());
}

void PaylineConfig::FadeMarker() {
  TintMarkers(markers, GetFadedColor());
  EnableBetLabels(false);
}

void PaylineConfig::EnableBetLabels(bool enable) {
  for (engine::Text* label : betLabels)
    if (label) label->Object().SetActive(enable);
}

void PaylineConfig::UpdateBetLabel(int betPerLine) {
  for (engine::Text* label : betLabels)
    if (label) label->SetText(std::to_string(betPerLine));
}
