/*
 * Describes the four-card multiplier keno title to the shared screen builder by filling a
 * KenoTitleScreen with callbacks and handing it over in one call. The callbacks share one
 * GlintmarkDisplays record: the card rows and the title parts store pointers to the overlays they
 * make in it, and the game callback copies them into the game component. The rows and title parts
 * therefore have to be built before the game. The multiplier displays start hidden, and a still
 * placeholder sits in the main display's place.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "keno/games/glm_keno_displays.h"
#include "keno/games/glm_keno_game.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/keno_title_paytables.h"
#include "scenes/keno_title_screen.h"
#include "scenes/multiplier_keno_screens.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;

// The displays the title's parts make before the game takes them.
struct GlintmarkDisplays {
  SceneObject* main = nullptr;
  SceneObject* placeholder = nullptr;
  // In the order the rows are made, so the size before a push is the index of the row being built.
  std::vector<SceneObject*> cards;
};

// Face(3, "pink") gives the sprite multiplier_3_x_pink of the glm folder.
std::shared_ptr<const engine::Sprite> Face(int multiplier, const char* colour) {
  return FolderSprite("glm", "multiplier_" + std::to_string(multiplier) + "_x_" + colour);
}

// A square out of its parent's layout, at its right edge, `up` above its middle.
SceneObject& AddOverlay(SceneObject& parent, const std::string& name, float side, float right, float up = 0.0f) {
  SceneObject& object = engine::AddUiChild(parent, name);
  // Without this the parent's layout would place the object itself and undo the anchors set below.
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({1, 0.5f}, {1, 0.5f});
  rect.SetPivot({1, 0.5f});
  rect.SetSizeDelta({side, side});
  // Anchor and pivot both lie on the right edge, so the minus turns a positive `right` into an
  // inset.
  rect.SetAnchoredPosition({-right, up});
  return object;
}

SceneObject& AddDisplay(SceneObject& parent, const std::string& name, float side, float right, float up = 0.0f) {
  SceneObject& object = AddOverlay(parent, name, side, right, up);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = Face(2, "green");
  image.preserveAspect = true;
  object.AddComponent<KenoGLMMultiplierFlash>();
  object.SetActive(false);
  return object;
}

// The main display and its placeholder at the title's right end; the title's logo blinks.
void AddMainDisplay(SceneObject& parent, GlintmarkDisplays& displays) {
  SceneObject& placeholder = AddOverlay(parent, "MultiplierPlaceholder", 48.0f, 8.0f);
  auto& placeholderImage = placeholder.AddComponent<engine::Image>();
  placeholderImage.sprite = FolderSprite("glm", "multiplication_symbol");
  placeholderImage.preserveAspect = true;
  displays.placeholder = &placeholder;
  displays.main = &AddDisplay(parent, "MultiplierFlash", 48.0f, 8.0f);
  // The main display covers 8 to 56 units from the right edge, so 64 leaves a gap of 8 beside it.
  SceneObject& logo = AddOverlay(parent, "Logo", 40.0f, 64.0f);
  auto& logoImage = logo.AddComponent<engine::Image>();
  logoImage.sprite = FolderSprite("glm", "logo");
  logoImage.preserveAspect = true;
  auto& blink = logo.AddComponent<GLMKeno::ImageFlash>();
  blink.altImage = FolderSprite("glm", "multiplication_symbol");
}

}  // namespace

void BuildFourCardGlintmarkScreen(engine::Scene& scene) {
  // Held by shared pointer because the callbacks copy their captures and must still all see the
  // same record.
  auto displays = std::make_shared<GlintmarkDisplays>();
  KenoTitleScreen title;
  title.title = "FOUR CARD GLINTMARK";
  title.game = Game::FourCardGLMKeno;
  title.paytable = GlintmarkKenoPaytable().key;
  title.ownPaytable = &GlintmarkKenoPaytable();
  title.mostSpots = kGlintmarkMaximumPicks;
  title.addPaytable = [](SceneObject& object) -> MultiKenoPaytableBoard& {
    return object.AddComponent<GLMKenoPaytableBoard>();
  };
  title.addCardRow = [displays](SceneObject& object) -> EightCardKenoPaytableBoardRow& {
    auto& row = object.AddComponent<EightCardKenoPaytableBoardRow>();
    // Read before the push below, so the first row gets letter 0. There must be no more rows than
    // letters.
    const char letter = KenoCard::kLetters[displays->cards.size()];
    // At the end of the lower line, after the balls, clear of the pays above.
    constexpr float kSide = kCardRowLine + 2.0f;
    displays->cards.push_back(&AddDisplay(object, std::string("MultiplierFlashCard") + letter, kSide,
                                          kCardRowPaddingX, -kCardRowLine / 2));
    return row;
  };
  title.addDraw = [](SceneObject& object) -> KenoBallDrawController& {
    return object.AddComponent<KenoGLMBallDrawController>();
  };
  title.addAudio = [](SceneObject& object) -> KenoGameAudio& {
    auto& audio = object.AddComponent<KenoFourCardGLMAudio>();
    audio.glmRoll = Clip("glm_multiplier_rollup");
    audio.glmBonus = Clip("glm_multiplier_land");
    return audio;
  };
  title.addParts = [displays](const KenoScreenParts& parts) { AddMainDisplay(parts.title, *displays); };
  title.addGame = [displays](SceneObject& object) -> KenoGame& {
    auto& game = object.AddComponent<GLMKenoGame>();
    // The face of a multiplier m lies at index m - 2 in both lists, from 2 at 0 to 5 at 3; a
    // multiplier of 1 has no face.
    for (int multiplier = 2; multiplier <= 5; ++multiplier) {
      game.multiplierSpritesWithXGreen.push_back(Face(multiplier, "green"));
      game.multiplierSpritesWithXPink.push_back(Face(multiplier, "pink"));
    }
    game.multiplierPlaceholder = displays->placeholder;
    game.multiplierFlash = displays->main;
    // Bounded by both sizes, so a slot without a built row is left as it was.
    for (std::size_t i = 0; i < game.multiplierFlashCards.size() && i < displays->cards.size(); ++i)
      game.multiplierFlashCards[i] = displays->cards[i];
    return game;
  };
  BuildKenoTitleScreen(scene, KenoBaseScreen::Star, title);
}

}  // namespace scenes
