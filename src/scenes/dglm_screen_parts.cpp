/*
 * Builds the multiplier displays of the double-multiplier poker game and hands pointers to them to
 * the bonus manager and the bet prompt, which must both exist before the call.
 * AddDoubleGlintmarkDisplays is the way in: it adds the side pay columns, the last-game box and
 * the round summary, then the logo's faces when there is at most one hand. The pieces start
 * hidden, transparent or with placeholder values, and nothing here updates them afterwards.
 */
#include "scenes/dglm_screen_parts.h"

#include <cstddef>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/multihand/dglm_bonus.h"
#include "poker/games/multihand/dglm_displays.h"
#include "scenes/poker_family_parts.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"
#include "scenes/side_cat_columns.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::TextAnchor;
using SpriteFor = std::function<std::shared_ptr<const engine::Sprite>(const std::string&)>;

constexpr float kLogoFaceSize = 26.0f;

// Opts the child out of its parent's layout group, so the anchors and offsets the caller sets hold
// when the group arranges its other children.
SceneObject& Floating(SceneObject& parent, const std::string& name) {
  SceneObject& object = engine::AddUiChild(parent, name);
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  return object;
}

// Places a text between two anchor fractions of the parent, inset by 4 units left and right.
// Anchors {0, 0} and {0.55, 1} give the left 55% at full height. With overflow on, a caption wider
// than its box runs past the edge instead of wrapping.
engine::Text& TextIn(SceneObject& parent, const std::string& name, const std::string& value, int size,
                     TextAnchor alignment, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
  SceneObject& object = engine::AddUiChild(parent, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin({4, 0});
  rect.SetOffsetMax({-4, 0});
  engine::Text& text = AddText(object, value, size, alignment);
  text.horizontalOverflow = engine::Text::Overflow::Overflow;
  return text;
}

// What the last game paid, in the bonus prompt's strip.
void AddLastGamePaid(DGLMBetNag& nag, const SpriteFor& sprite) {
  SceneObject& box = engine::AddUiChild(nag.Object(), "LastGamePaid");
  engine::Stretch(box);
  TextIn(box, "LastGamePaidCaption", "LAST GAME PAID", 18, TextAnchor::MiddleRight, {0, 0}, {0.55f, 1});
  SceneObject& face = AddFloatingImage(box, "LastGamePaidMultiplier", {0.55f, 0.5f}, {48.0f, 24.0f});
  engine::UiRect(face).SetAnchoredPosition({30.0f, 0.0f});
  face.GetComponent<engine::Image>()->sprite = sprite("multiplication_symbol");
  box.SetActive(false);
  // The prompt keeps plain pointers to the box and its image; both sit under the prompt's own
  // object, so they go when it goes.
  nag.lastGamePaid = &box;
  nag.lastGamePaidMultiplier = face.GetComponent<engine::Image>();
}

// The last round's two multipliers, in the draw hint's slot, which is free once the round ends.
void AddRoundSummary(const PokerScreenParts& parts, DGLMBonusManager& manager) {
  SceneObject* slot = parts.pieces.winRow.drawHintSlot;
  // A screen without the slot gets no summary, and the manager's pointer keeps the value it had.
  if (!slot) return;
  SceneObject& panel = Floating(*slot, "RoundMultiplierInfo");
  engine::Stretch(panel);
  // The panel is active but fully transparent, unlike the boxes that are switched off; raising the
  // group's alpha shows all four texts together.
  panel.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
  TextIn(panel, "RoundDealCaption", "DEAL", 18, TextAnchor::MiddleLeft, {0, 0.5f}, {0.5f, 1});
  TextIn(panel, "RoundDrawCaption", "DRAW", 18, TextAnchor::MiddleLeft, {0, 0}, {0.5f, 0.5f});
  auto& info = panel.AddComponent<DGLMRoundMultiplierInfo>();
  info.dealLabel = &TextIn(panel, "RoundDealMultiplier", "1X", 22, TextAnchor::MiddleRight, {0.5f, 0.5f}, {1, 1});
  info.drawLabel = &TextIn(panel, "RoundDrawMultiplier", "1X", 22, TextAnchor::MiddleRight, {0.5f, 0}, {1, 0.5f});
  manager.roundMultiplierInfo = &info;
}

// Puts a face x units from the parent's left edge at mid height. With faces at 20 and 80, the plus
// at 50 and each 26 wide, the steps of 30 leave 4 units between neighbours.
engine::Image& LogoFace(SceneObject& parent, const std::string& name, float x, const SpriteFor& sprite) {
  SceneObject& face = AddFloatingImage(parent, name, {0.0f, 0.5f}, {kLogoFaceSize, kLogoFaceSize});
  engine::UiRect(face).SetAnchoredPosition({x, 0.0f});
  auto& image = *face.GetComponent<engine::Image>();
  image.sprite = sprite("multiplication_symbol");
  return image;
}

// One hand: the deal and draw faces under the logo (the total stays beside it), and the bonus
// box that names the deal multiplier when only it is in play.
void AddSingleHandLogo(DGLMBonusManager& manager, DGLMBetNag& nag,
                       const SpriteFor& sprite) {
  SceneObject& strip = nag.Object();
  SceneObject& faces = Floating(strip, "LogoMultipliers");
  engine::RectTransform& rect = engine::UiRect(faces);
  // Pinned to the strip's left edge over its full height. Both x anchors are 0, so 200 is the real
  // width, while the 0 on the stretched axis means exactly the parent's height.
  rect.SetAnchors({0, 0}, {0, 1});
  rect.SetPivot({0, 0.5f});
  rect.SetSizeDelta({200.0f, 0.0f});
  manager.glmLogoMultiplier = &LogoFace(faces, "DealLogoMultiplier", 20.0f, sprite);
  SceneObject& plus = Floating(faces, "LogoPlus");
  engine::RectTransform& plusRect = engine::UiRect(plus);
  plusRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  plusRect.SetSizeDelta({kLogoFaceSize, kLogoFaceSize});
  plusRect.SetAnchoredPosition({50.0f, 0.0f});
  AddText(plus, "+", 18);
  manager.dglmLogoMultiplier = &LogoFace(faces, "DrawLogoMultiplier", 80.0f, sprite);
  // The slot beside the logo shows the total alone.
  if (manager.multiplierImageInLogo) manager.multiplierImageInLogo->Object().SetActive(false);

  SceneObject& box = engine::AddUiChild(strip, "SingleBonusBox");
  engine::Stretch(box);
  TextIn(box, "SingleBonusCaption", "DEAL MULTIPLIER IN PLAY", 18, TextAnchor::MiddleRight, {0, 0}, {0.7f, 1});
  SceneObject& face = AddFloatingImage(box, "SingleBonusMultiplier", {0.7f, 0.5f}, {kLogoFaceSize, kLogoFaceSize});
  engine::UiRect(face).SetAnchoredPosition({20.0f, 0.0f});
  manager.singleGlmLogoMultiplier = face.GetComponent<engine::Image>();
  manager.singleGlmLogoMultiplier->sprite = sprite("multiplication_symbol");
  box.SetActive(false);
  nag.singleBonusBox = &box;
}

}  // namespace

void AddDoubleGlintmarkDisplays(const PokerScreenParts& parts, DGLMBonusManager& manager, DGLMBetNag& nag,
                                const SpriteFor& sprite) {
  // The shared builder makes the columns, and these two functions choose the component types: a
  // pay row that is given its own row's background, and the controller.
  AddSideCatColumns(
      parts,
      [](const SideCatRowParts& row) -> SideCat& {
        auto& sideCat = row.row.AddComponent<DGLMSideCat>();
        sideCat.SetBackground(&row.background);
        return sideCat;
      },
      [](SceneObject& object) -> SideCatController& { return object.AddComponent<DGLMSideCatController>(); });
  AddLastGamePaid(nag, sprite);
  AddRoundSummary(parts, manager);
  if (parts.screen.hands <= 1) AddSingleHandLogo(manager, nag, sprite);
}

}  // namespace scenes
