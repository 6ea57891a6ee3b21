/*
 * Builds the player summary as a tree of objects and gives UserDisplay pointers to the parts it
 * has to fill in. The picture stands on the left; name, coins, level and message share the column
 * on its right. Most parts have fixed places worked out from kUserDisplayWidth, while the level
 * row and the message sit in a layout column that can share out its height anew. The tree stays
 * inactive until the last pointer is set.
 */
#include "scenes/user_display_scene.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "lobby/profile_picture_selector.h"
#include "lobby/user_display.h"
#include "scenes/screen_widgets.h"
#include "shell/credit_counter.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;

// With the offset of 2 from the top, a picture of 52 leaves 2 below it in the height of 56.
constexpr float kPictureSize = 52;
// Three rows fit under the top offset of 1: 1 + 3 * 18 = 55, within the height of 56.
constexpr float kRowHeight = 18;
constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};

// Positions count from the parent's top left corner, and down is negative: {2, -2} is 2 to the
// right and 2 down.
engine::RectTransform& PlaceTopLeft(SceneObject& object, Vector2 size, Vector2 position) {
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// A one-line text of the summary's right column; long texts shrink rather than wrap.
engine::Text& Line(SceneObject& parent, const std::string& name, Vector2 size, Vector2 position,
                   engine::TextAnchor alignment, int fontSize = 15) {
  SceneObject& object = engine::AddUiChild(parent, name);
  PlaceTopLeft(object, size, position);
  engine::Text& text = AddText(object, "", fontSize, alignment);
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 9;
  text.resizeTextMaxSize = fontSize;
  // Names and messages are shown as written, so angle brackets in them are not taken as
  // formatting.
  text.supportRichText = false;
  return text;
}

engine::Slider& AddXpBar(SceneObject& parent, Vector2 size, Vector2 position) {
  SceneObject& bar = engine::AddUiChild(parent, "UserDisplayXpBar");
  PlaceTopLeft(bar, size, position);
  bar.AddComponent<engine::Image>().color = {0.05f, 0.09f, 0.2f, 1.0f};
  SceneObject& fill = engine::AddUiChild(bar, "UserDisplayXpFill");
  engine::Stretch(fill);
  fill.AddComponent<engine::Image>().color = kGold;
  auto& slider = bar.AddComponent<engine::Slider>();
  // The bar takes whole steps up to 100, so progress has to be scaled to that range before it is
  // set.
  slider.maxValue = 100;
  slider.wholeNumbers = true;
  // The bar only shows progress; the player cannot drag it.
  slider.interactable = false;
  slider.SetFillRect(&engine::UiRect(fill));
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace

// The summary belongs to the tree under parent and is already active when it is returned.
SceneObject& AddUserDisplay(SceneObject& parent) {
  SceneObject& summary = engine::AddUiChild(parent, "UserDisplay");
  // Its components wake once their parts are set.
  summary.SetActive(false);
  engine::Stretch(summary);
  auto& backdrop = summary.AddComponent<engine::Image>();
  backdrop.color = {0, 0, 0, 0.35f};
  // Only the picture takes clicks; the rest of the top bar's strip stays free.
  backdrop.raycastTarget = false;

  SceneObject& picture = engine::AddUiChild(summary, "UserDisplayPicture");
  PlaceTopLeft(picture, {kPictureSize, kPictureSize}, {2, -2});
  auto& pictureImage = picture.AddComponent<engine::Image>();
  pictureImage.sprite = UiSprite("profile_placeholder");
  // A picture that is not square keeps its shape inside the square place.
  pictureImage.preserveAspect = true;
  picture.AddComponent<engine::Button>();
  picture.AddComponent<ProfilePictureSelectorButton>().isProfilePicture = true;

  // With a width of 176 the column starts at 52 + 8 = 60 and is 176 - 60 - 4 = 112 wide. The name
  // takes 60 percent of that, 67.2, and the coins the other 44.8.
  const float columnX = kPictureSize + 8;
  const float columnWidth = kUserDisplayWidth - columnX - 4;
  auto& display = summary.AddComponent<UserDisplay>();
  display.profileImage = &pictureImage;
  display.nameLabel = &Line(summary, "UserDisplayName", {columnWidth * 0.6f, kRowHeight}, {columnX, -1},
                            engine::TextAnchor::MiddleLeft, 16);
  engine::Text& coins = Line(summary, "UserDisplayCoins", {columnWidth * 0.4f, kRowHeight},
                             {columnX + columnWidth * 0.6f, -1}, engine::TextAnchor::MiddleRight, 16);
  coins.color = kGold;
  display.creditCounter = &coins.Object().AddComponent<CreditCounter>();
  display.creditCounter->counter = &coins;

  // Under the name: the level row, then the message in whatever height the level row leaves
  // (both rows for a guest, who has no level), so its lines are never cut.
  SceneObject& lines = engine::AddUiChild(summary, "UserDisplayLines");
  // Starts right under the name row, at -19, and is two rows high, so it ends at -55.
  PlaceTopLeft(lines, {columnWidth, 2 * kRowHeight}, {columnX, -1 - kRowHeight});
  auto& column = Column(lines, 0, engine::TextAnchor::UpperLeft);
  column.childForceExpandWidth = true;
  // The level and its progress mean something only for a signed-in player.
  SceneObject& level = engine::AddUiChild(lines, "UserDisplayLevelRow");
  // The minimum height keeps the message from squeezing this row when both are shown.
  engine::AddPreferredSize(level, columnWidth, kRowHeight).minHeight = kRowHeight;
  Line(level, "UserDisplayLevelCaption", {24, kRowHeight}, {0, 0}, engine::TextAnchor::MiddleLeft, 13).text = "LV";
  display.levelLabel = &Line(level, "UserDisplayLevel", {30, kRowHeight}, {24, 0}, engine::TextAnchor::MiddleLeft, 14);
  display.XpProgressBar = &AddXpBar(level, {columnWidth - 120, 8}, {56, -5});
  display.xpLabel = &Line(level, "UserDisplayXp", {60, kRowHeight}, {columnWidth - 60, 0},
                          engine::TextAnchor::MiddleRight, 13);
  level.AddComponent<DisableIfNotLoggedIn>();

  // The layout column places this line, so the zero position given here has no lasting effect.
  display.userMessage = &Line(lines, "UserDisplayMessage", {columnWidth, kRowHeight}, {0, 0},
                              engine::TextAnchor::MiddleLeft, 12);
  auto& messageSize = engine::AddPreferredSize(display.userMessage->Object(), columnWidth, kRowHeight);
  messageSize.minHeight = kRowHeight;
  // The message asks for the height left over: of the 36 units it gets 18 beside the level row,
  // and the whole 36 when that row is gone.
  messageSize.flexibleHeight = 1;
  // The sign-in offer is the longest line of the narrow column.
  display.userMessage->resizeTextMinSize = 6;
  // A pointer that UserDisplay needs on waking must be set above this line.
  summary.SetActive(true);
  return summary;
}

}  // namespace scenes
