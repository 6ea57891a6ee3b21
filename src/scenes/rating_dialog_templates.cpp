/*
 * Builds the star rating prompt and its two follow-up dialogs, and registers the three build
 * functions by name as prefabs. Each builder stretches a root over its parent, puts the dialog's
 * component on it and then fills a centred panel from top to bottom. The component is added before
 * the panel because the addresses of the buttons, texts and toggles go straight into its fields.
 */
#include "scenes/rating_dialog_templates.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/review_pre_prompt_dialog.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

// The panels are 620 wide with 30 of padding on the left and right, which leaves 620 - 60 = 560
// for a line.
constexpr float kLineWidth = 560.0f;
constexpr int kStars = ReviewPrePromptDialog::TopRating;

// The star's own dim image takes the presses; the gold child over it is the toggle's checkmark, so
// it shows while the star is on.
engine::Toggle& Star(SceneObject& row, int number) {
  const std::string name = "Star" + std::to_string(number);
  SceneObject& star = engine::AddUiChild(row, name);
  engine::AddPreferredSize(star, 80, 80);
  star.AddComponent<engine::Image>().color = {1, 1, 1, 0.25f};
  auto& toggle = star.AddComponent<engine::Toggle>();
  // Set without notifying, so building the row raises no change event.
  toggle.SetIsOnWithoutNotify(false);
  SceneObject& fill = engine::AddUiChild(star, name + "Fill");
  engine::Stretch(fill);
  auto& image = fill.AddComponent<engine::Image>();
  image.color = {1, 0.8f, 0.1f, 1};
  image.raycastTarget = false;
  toggle.SetCheckmark(&image);
  return toggle;
}

// The seven rows take 540, and six gaps of 14 and 48 of padding bring that to 672, so the 720
// panel has 48 to spare.
SceneObject& BuildReviewPrePromptDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ReviewPrePromptDialog");
  auto& dialog = root.AddComponent<ReviewPrePromptDialog>();
  SceneObject& panel = AddDialogPanel(root, {620, 720}, kDialogPanelColour, 14, {30, 30, 24, 24});
  dialog.headingText = &AddPanelLine(panel, "RatingHeading", "", 32, {kLineWidth, 70});
  dialog.summaryText = &AddPanelLine(panel, "RatingSummary", "", 24, {kLineWidth, 120});
  SceneObject& stars = engine::AddUiChild(panel, "RatingStars");
  engine::AddPreferredSize(stars, kLineWidth, 90);
  auto& row = stars.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 12;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  // Filled in rating order from 1, so the star for rating n sits at index n - 1.
  for (int star = 1; star <= kStars; ++star) dialog.toggles.push_back(&Star(stars, star));
  dialog.rewardExplanation = &AddPanelLine(panel, "RatingRewardExplanation", "", 22, {kLineWidth, 60});
  dialog.ratingAward = &AddPanelLine(panel, "RatingAward", "", 28, {kLineWidth, 50});
  dialog.submitButton = &AddTextButton(panel, "RatingSubmit", "SUBMIT", {240, 80});
  dialog.closeButton = &AddTextButton(panel, "RatingClose", "NOT NOW", {200, 70});
  return root;
}

// The rows take 340, and with three gaps and the padding 430 of the panel's 460. Title and text
// are fixed, so the component gets just the two buttons.
SceneObject& BuildReviewHighDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ReviewHighDialog");
  auto& dialog = root.AddComponent<ReviewHighDialog>();
  SceneObject& panel = AddDialogPanel(root, {620, 460}, kDialogPanelColour, 14, {30, 30, 24, 24});
  AddPanelLine(panel, "ReviewHighTitle", "THANK YOU!", 32, {kLineWidth, 70});
  AddPanelLine(panel, "ReviewHighText", "Would you tell others what you think in a store review?", 24,
               {kLineWidth, 120});
  dialog.rateBtn = &AddTextButton(panel, "ReviewHighRate", "RATE US", {240, 80});
  dialog.closeButton = &AddTextButton(panel, "ReviewHighClose", "NOT NOW", {200, 70});
  return root;
}

SceneObject& BuildReviewLowDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ReviewLowDialog");
  auto& dialog = root.AddComponent<ReviewLowDialog>();
  SceneObject& panel = AddDialogPanel(root, {620, 460}, kDialogPanelColour, 14, {30, 30, 24, 24});
  AddPanelLine(panel, "ReviewLowTitle", "THANK YOU!", 32, {kLineWidth, 70});
  AddPanelLine(panel, "ReviewLowText", "Tell us how we can make the game better for you.", 24, {kLineWidth, 120});
  dialog.sendEmailBtn = &AddTextButton(panel, "ReviewLowSendEmail", "SEND FEEDBACK", {280, 80});
  dialog.closeButton = &AddTextButton(panel, "ReviewLowClose", "NOT NOW", {200, 70});
  return root;
}

}  // namespace

void RegisterRatingDialogTemplates() {
  // The registered names equal the root object names the builders use.
  engine::Prefab::Register("ReviewPrePromptDialog", BuildReviewPrePromptDialog);
  engine::Prefab::Register("ReviewHighDialog", BuildReviewHighDialog);
  engine::Prefab::Register("ReviewLowDialog", BuildReviewLowDialog);
}

}  // namespace scenes
