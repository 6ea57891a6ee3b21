/*
 * Builds the single-card egg keno screen by handing BuildKenoTitleScreen a set of functions that
 * each add this title's own component and return it as the shared base type. AddGorrowParts then
 * lays scenery, ball slots and information panels over the canvas, in that order. Figures, badges
 * and eggs get animators that start disabled, so enabling one is how the game sets it in motion.
 * The components hold plain pointers to the objects built here and do not own them.
 */
#include "scenes/gorrow_keno_screen.h"

#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/games/gorrow_animation_controller.h"
#include "keno/games/gorrow_audio_manager.h"
#include "keno/games/gorrow_bonus_information_display.h"
#include "keno/games/gorrow_keno_ball_draw_controller.h"
#include "keno/games/gorrow_keno_card_display_controller.h"
#include "keno/games/gorrow_keno_game.h"
#include "keno/games/gorrow_keno_paytable_board.h"
#include "keno/games/gorrow_keno_pick_board_value.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/keno_title_screen.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;

// Serves as both the length of the hatch state and the time of its event, so the broken shell
// appears just as the animation ends.
constexpr float kEggHatchSeconds = 0.6f;

// Makes a controller with one state, which carries the same name as the controller; with loop set
// the state repeats. Each call makes a new controller, so BuildEgg can add an event to its own
// without touching another animator's.
std::shared_ptr<engine::AnimatorController> OneShot(const std::string& name, float seconds, bool loop = false) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  engine::AnimatorController::State state;
  state.name = name;
  state.length = seconds;
  state.loop = loop;
  // The list takes a copy of the state, so later changes must go through controller->states, as
  // BuildEgg does with front().
  controller->states.push_back(state);
  return controller;
}

// An animator that plays once it is enabled.
engine::Animator& AddDisabledAnimator(SceneObject& object, const std::string& name, float seconds, bool loop = false) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(OneShot(name, seconds, loop));
  // Kept off until game code enables it; left on, every figure would start moving as soon as the
  // screen opened.
  animator.SetEnabled(false);
  return animator;
}

// The egg on a cell: whole until a ball lands on it, then its hatch shows the broken shell.
class GorrowEggHatch : public engine::Component, public engine::AnimationEventReceiver {
public:
  // The Image on the same egg object, set by BuildEgg and not owned.
  engine::Image* image = nullptr;
  std::shared_ptr<const engine::Sprite> hatched;

  // Swaps the whole egg for the broken one when the event named "Hatched" arrives. Other events
  // are ignored, as is the argument, and without an image nothing happens.
  void OnAnimationEvent(const std::string& function, const std::string&) override {
    if (function == "Hatched" && image) image->sprite = hatched;
  }
};

// The builder inside the "GorrowEgg" prefab, with the cell that gets the egg as parent. The egg
// stays whole until its animator is enabled; 0.6 seconds later the event reaches GorrowEggHatch,
// which changes the sprite.
SceneObject& BuildEgg(SceneObject& parent) {
  SceneObject& egg = engine::AddUiChild(parent, "Egg");
  engine::Stretch(egg);
  // Keeps a layout group on the parent from placing the egg, which would undo the stretch.
  egg.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& image = egg.AddComponent<engine::Image>();
  image.sprite = UiSprite("gorrow_egg");
  image.preserveAspect = true;
  // The egg covers the whole cell and would otherwise take the presses meant for it.
  image.raycastTarget = false;
  auto& hatch = egg.AddComponent<GorrowEggHatch>();
  hatch.image = &image;
  hatch.hatched = UiSprite("gorrow_egg_hatched");
  auto controller = OneShot("Hatch", kEggHatchSeconds);
  // The function name must equal the one OnAnimationEvent compares with; a mismatch would leave
  // the egg whole without any error.
  controller->states.front().events.push_back({.time = kEggHatchSeconds, .function = "Hatched", .argument = ""});
  auto& animator = egg.AddComponent<engine::Animator>();
  animator.SetController(controller);
  animator.SetEnabled(false);
  return egg;
}

// The number as a picture in place of its text; the badge pulses while its number is drawn.
KenoBoardValue& AddGorrowCell(SceneObject& cell, engine::Text& number, SceneObject& badge) {
  // Hidden rather than destroyed, so references to the text that the shared cell code may hold
  // stay valid.
  number.Object().SetActive(false);
  SceneObject& picture = engine::AddUiChild(cell, "NumberImage");
  engine::Stretch(picture);
  auto& image = picture.AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  // Under the badge, which covers a picked number.
  picture.SetSiblingIndex(badge.SiblingIndex());
  // Loops a half-second state, so the badge goes on pulsing until its animator is disabled again.
  AddDisabledAnimator(badge, "Drawn", 0.5f, true);
  // The picture has no sprite yet at this point; the number sprites are in the list that
  // AddGorrowStyles fills.
  auto& value = cell.AddComponent<GorrowKenoPickBoardValue>();
  value.pickBadge = &badge;
  value.numberImage = &image;
  return value;
}

// The int is unused and only there to fit the signature that addStyles expects.
KenoBoardValueBadgeStyles& AddGorrowStyles(SceneObject& object, int) {
  auto& styles = object.AddComponent<GorrowKenoBoardValueBadgeStyles>();
  // Sprites go in by rising number, so number n is at index n - 1: the picture of 21 is at index
  // 20.
  for (int n = 1; n <= KenoGame::kBoardSize; ++n) styles.numbers.push_back(UiSprite("gorrow_number_" + std::to_string(n)));
  return styles;
}

KenoGameAudio& AddGorrowAudio(SceneObject& object) {
  auto& audio = object.AddComponent<GorrowAudioManager>();
  audio.pterodactyl = Clip("gorrow_pterodactyl");
  audio.volcano = Clip("gorrow_volcano");
  audio.egg = Clip("gorrow_egg");
  audio.eggHatch = Clip("gorrow_egg_hatch");
  audio.dinosaurRoar = Clip("gorrow_dinosaur_roar");
  return audio;
}

// A place in the scenery layer: anchored at the top left, its centre at x, y below the top.
SceneObject& Place(SceneObject& layer, const std::string& name, float x, float y, float width, float height) {
  SceneObject& object = engine::AddUiChild(layer, name);
  engine::RectTransform& rect = engine::UiRect(object);
  // Both anchors are one point, so the size delta below is the object's full size.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetSizeDelta({width, height});
  // Callers measure y downwards while anchored positions grow upwards, hence the minus: a y of 110
  // becomes -110.
  rect.SetAnchoredPosition({x, -y});
  return object;
}

// A figure beside the title, x across a phone's width: anchored at the top's middle, so that on a
// wider screen it stays beside the centred title rather than drift over it.
engine::Animator& Scenery(SceneObject& layer, const std::string& name, const std::string& sprite, float x, float y,
                          float side, float seconds) {
  // Half the 720 units of a phone's width. Taking it from x gives the offset from the middle: the
  // volcano's 56 becomes -304, the dinosaur's 650 becomes 290.
  constexpr float kPhoneMiddle = 360.0f;
  SceneObject& object = Place(layer, name, x - kPhoneMiddle, y, side, side);
  // Replaces the left anchor that Place has set, so the offset now counts from the top's middle.
  // On a 720 wide layer, 360 - 304 puts the volcano back at 56.
  engine::UiRect(object).SetAnchors({0.5f, 1}, {0.5f, 1});
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSprite(sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return AddDisabledAnimator(object, name, seconds);
}

}  // namespace

void BuildGorrowBallSlots(const KenoScreenParts& built) {
  SceneObject& slots = engine::AddUiChild(built.canvas, "GorrowBallSlots");
  engine::Stretch(slots);
  slots.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // Slots are added in draw order, so the child index is the draw index. Each one fills the
  // canvas.
  for (int i = 0; i < KenoGame::NumDrawnNumbers; ++i) engine::Stretch(engine::AddUiChild(slots, "Slot" + std::to_string(i)));
  built.draw.drawBallParent = &slots;
}

// Takes the base controller type, so a screen can pass any controller derived from it. The layer
// must span the canvas, since the places count from its top edge.
void AddGorrowScenery(SceneObject& layer, GorrowAnimationController& controller) {
  // Left of the title and above the rail's first ball.
  controller.volcano = &Scenery(layer, "Volcano", "gorrow_volcano", 56, 112, 72, 2.0f);
  controller.dinosaur = &Scenery(layer, "Dinosaur", "gorrow_dinosaur", 650, 150, 80, 1.5f);
  controller.gorrowLook = &Scenery(layer, "GorrowLook", "gorrow_look", 580, 150, 70, 1.0f);
  // Stands on the same spot as the dinosaur above, as Gorrow does with GorrowLook. They are
  // separate objects, so each has its own sprite, length and animator.
  controller.dinosaurRoar = &Scenery(layer, "DinosaurRoar", "gorrow_dinosaur_roar", 650, 150, 80, 2.0f);
  controller.gorrow = &Scenery(layer, "Gorrow", "gorrow", 580, 150, 70, 1.5f);
}

namespace {

// The volcano and characters along the title, and the pterodactyl that crosses the top.
void BuildScenery(SceneObject& canvas) {
  SceneObject& layer = engine::AddUiChild(canvas, "GorrowScenery");
  engine::Stretch(layer);
  layer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // The flight's start, end and transform are set through this derived type, while
  // AddGorrowScenery takes it as the base.
  auto& controller = layer.AddComponent<GorrowNewAnimationController>();
  AddGorrowScenery(layer, controller);
  // The two points are markers without an image. On a 720 wide phone both ends are out of sight:
  // the flier is 110 wide, so centred at -80 its right edge is at -25, and centred at 800 its left
  // edge is at 745.
  controller.pterodactylStartPoint = Place(layer, "PterodactylStart", -80, 110, 1, 1).Rect();
  controller.pterodactylEndPoint = Place(layer, "PterodactylEnd", 800, 110, 1, 1).Rect();
  SceneObject& pterodactyl = Place(layer, "Pterodactyl", -80, 110, 110, 60);
  auto& image = pterodactyl.AddComponent<engine::Image>();
  image.sprite = UiSprite("gorrow_pterodactyl");
  image.preserveAspect = true;
  image.raycastTarget = false;
  // Loops because its half-second state is much shorter than the crossing.
  controller.pterodactyl = &AddDisabledAnimator(pterodactyl, "Pterodactyl", 0.5f, true);
  controller.pterodactylTransform = pterodactyl.Rect();
}

// Over the prompt under the board, a panel at a time while the player picks.
void BuildInformationPanels(SceneObject& canvas) {
  SceneObject& layer = engine::AddUiChild(canvas, "GorrowInformation");
  engine::Stretch(layer);
  layer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  auto& display = layer.AddComponent<GorrowBonusInformationDisplay>();
  int index = 0;
  // The list order is the order in which the panels take turns. The texts repeat the egg count and
  // the multipliers of GorrowKenoPaytableBoard, so a change there must be made here too.
  for (const char* text : {"3 EGGS DROP EVERY GAME", "HATCH 2 EGGS: WINS PAY X4", "HATCH 3 EGGS: WINS PAY X8"}) {
    SceneObject& panel = Place(layer, "GorrowInformation" + std::to_string(index++), 360, 230, 520, 40);
    panel.AddComponent<engine::Image>().color = Color{0.18f, 0.09f, 0.02f, 0.9f};
    AddLabel(panel, "Text", text, 24).color = Color{1.0f, 0.8f, 0.2f, 1.0f};
    // All panels lie on the same spot, so they start hidden and the display shows one at a time.
    panel.SetActive(false);
    display.informationDisplays.push_back(&panel);
  }
}

void AddGorrowParts(const KenoScreenParts& built) {
  // After the scenery: a drawn ball flies in front of the figures, its number never behind them.
  BuildScenery(built.canvas);
  BuildGorrowBallSlots(built);
  // Added last, so the panels are drawn over the scenery and the balls.
  BuildInformationPanels(built.canvas);
}

}  // namespace

void BuildGorrowKenoScreen(engine::Scene& scene) {
  BuildKenoTitleScreen(
      scene, KenoBaseScreen::Classic,
      {.title = "GORROW KENO",
       .game = Game::GorrowKeno,
       .paytable = kGorrowKenoPaytable,
       .addGame = [](SceneObject& o) -> KenoGame& { return o.AddComponent<GorrowKenoGame>(); },
       .addCell = AddGorrowCell,
       .addStyles = AddGorrowStyles,
       .addBoard =
           [](SceneObject& o) -> KenoCardDisplayController& {
         auto& display = o.AddComponent<GorrowKenoCardDisplayController>();
         // The display gets a template, not an egg: BuildEgg runs for each egg that is made from
         // it.
         display.eggTemplate = std::make_shared<engine::Prefab>("GorrowEgg", BuildEgg);
         return display;
       },
       .addSinglePaytable = [](SceneObject& o) -> SingleKenoPaytableBoard& { return o.AddComponent<GorrowKenoPaytableBoard>(); },
       .addDraw = [](SceneObject& o) -> KenoBallDrawController& { return o.AddComponent<GorrowKenoBallDrawController>(); },
       .addAudio = AddGorrowAudio,
       .addParts = AddGorrowParts});
}

}  // namespace scenes
