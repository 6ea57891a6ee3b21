#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/geometry.h"
#include "engine/button.h"
#include "engine/layout_group.h"
#include "engine/sprite.h"
#include "engine/text.h"

class AppAudio;

namespace engine {
class Scene;
class SceneObject;
}

namespace scenes {

// The small parts the game screens are laid out from, with the content folder's pictures and
// sounds.
std::shared_ptr<const engine::Sprite> UiSprite(const std::string& name);
// A picture of assets/sprites/FOLDER, read from FILE.png (the name when FILE is empty).
std::shared_ptr<const engine::Sprite> FolderSprite(const std::string& folder, const std::string& name,
                                                   const std::string& file = {});
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name);
// The offline banner across the top of a canvas, topOffset pixels below its edge: hidden until
// the connection goes down.
engine::SceneObject& AddNoInternetBanner(engine::SceneObject& canvas, float topOffset);
// "V" and the app's version, its left edge at the anchor.
engine::SceneObject& AddAppVersionText(engine::SceneObject& parent, engine::Vector2 anchor, engine::Vector2 position);
// The app-wide interface sounds on an object, unless the app's start-up already made them.
void AddAppAudio(engine::SceneObject& audio);
// The denomination pictures under the names the denomination buttons look them up by.
std::vector<std::shared_ptr<const engine::Sprite>> DenomSprites();
// A text that takes no pointer hits.
engine::Text& AddText(engine::SceneObject& object, std::string text, int size,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A child text stretched over its parent.
engine::Text& AddLabel(engine::SceneObject& parent, const std::string& name, std::string text, int size);
// A button of the dialogs' standard look with a centred label, sized for layout groups.
engine::Button& AddTextButton(engine::SceneObject& parent, const std::string& name, const std::string& text,
                              engine::Vector2 size = {180, 90});
// A label that stays on one line inside its button's face, shrinking to fit rather than wrapping.
engine::Text& AddButtonLabel(engine::SceneObject& button, const std::string& name, std::string text, int size);
// A sliced button of a layout row, with its one-line caption on a child "Label".
engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                          const std::string& sprite, float width, float height = 96.0f);
// The same button with the caption it made, for a builder that restyles or rewrites it.
struct CaptionedButton {
  engine::Button& button;
  engine::Text& caption;
};
CaptionedButton AddCaptionedButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                   const std::string& sprite, float width, float height = 96.0f);
// The portrait table every screen is laid out on, and the width of its content column.
inline constexpr engine::Vector2 kPortraitReference{720.0f, 1280.0f};
inline constexpr float kPortraitContentWidth = 680.0f;
// The strip at the top of the screen kept for the top bar's buttons, and the connection banner's
// strip under it; a game screen starts below both, so neither covers its title or a button.
inline constexpr float kTopBarHeight = 64.0f;
inline constexpr float kBannerHeight = 44.0f;
inline constexpr int kScreenTopPadding = static_cast<int>(kTopBarHeight + kBannerHeight) + 8;

// A canvas over the portrait table that shows whole in any window, drawn in sorting order.
engine::SceneObject& AddPortraitCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
// A portrait table canvas (reference 720x1280) that shows whole in any window, wider or taller
// ones giving it margins, with the table picture behind; answers its "Content" column.
engine::SceneObject& AddPortraitTable(engine::Scene& scene, const std::string& canvasName, float spacing,
                                      engine::RectOffset padding,
                                      engine::SceneObject** background = nullptr);
// The open button of a development panel, in the screen's top left corner over the achievement
// banners, hidden while the game menu is open; canvas is its place only outside a scene.
void AddPickButton(engine::SceneObject& canvas);
// A column that leaves its children's sizes alone (rows: engine::AddRow).
engine::VerticalLayoutGroup& Column(engine::SceneObject& object, float spacing, engine::TextAnchor alignment);
// The dialogs' panels: opaque, so the game behind does not show through them.
inline constexpr engine::Color kDialogPanelColour{0.05f, 0.1f, 0.25f, 1.0f};
// A dialog's root object, stretched over the dialog layer.
engine::SceneObject& AddDialogRoot(engine::SceneObject& parent, const std::string& name);
// The dialog's "Panel" of that colour in the middle of the layer, laying its children out top to
// bottom with that spacing and padding.
engine::SceneObject& AddDialogPanel(engine::SceneObject& root, engine::Vector2 size, engine::Color colour, float spacing,
                                    engine::RectOffset padding);
// The information and player dialogs' dark blue panel, its lines laid out top to bottom under a
// "TitleArea" holding the "Title".
engine::SceneObject& AddTitledDialogPanel(engine::SceneObject& root, engine::Vector2 size, const std::string& title);
// A line of such a panel: a text of that size in a box of that preferred size.
engine::Text& AddPanelLine(engine::SceneObject& panel, const std::string& name, std::string text, int size,
                           engine::Vector2 box);
// A meter: its caption (none when empty) and its value, which is returned, both inside the
// meter's window; long values shrink to fit.
engine::Text& Meter(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                    const std::string& sprite, engine::Text** captionText = nullptr);

// Turns box into a window onto a text that wraps at its width and scrolls up and down when it is
// longer than the box (a remote message whose length nobody chose); a short text sits in the
// middle. Answers the text, which shows as plain text: markup is printed as it stands.
engine::Text& AddScrollingText(engine::SceneObject& box, const std::string& name, std::string text, int size);

// A child the parent's layout leaves alone: its own size, its centre at centre from the parent's.
engine::SceneObject& AddPlacedChild(engine::SceneObject& parent, const std::string& name, engine::Vector2 centre,
                                    engine::Vector2 size);

}  // namespace scenes
