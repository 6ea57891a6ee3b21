/*
 * Assembles the four-card Gorrow keno scene by handing the shared title-screen builder a set of
 * factories for the game, cards, panel, cells, pay rows, ball draw and audio. Once the shared
 * layout exists, AddFourCardGorrowParts receives it, fits the egg icons into the card rows and
 * hangs the pterodactyl layer on the pay table board. Components are wired by raw pointers to
 * sibling or child components, so the scene objects must outlive them. The two kinds of egg are
 * not built with the screen: their builder functions are wrapped in prefabs and held by the
 * display and the animation controller.
 */
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/games/four_card_gorrow_animation_controller.h"
#include "keno/games/four_card_gorrow_audio_manager.h"
#include "keno/games/four_card_gorrow_game.h"
#include "keno/games/four_card_gorrow_keno_ball_draw_controller.h"
#include "keno/games/four_card_gorrow_keno_card_display_controller.h"
#include "keno/games/four_card_gorrow_keno_paytable_board.h"
#include "keno/games/four_card_gorrow_multiplier_egg.h"
#include "keno/games/four_card_gorrow_user_interface.h"
#include "scenes/gorrow_keno_screen.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/keno_title_screen.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;

// Serves both as the hatch clip's length and as the time of its event, so the event stays on the
// last moment of the clip when this changes.
constexpr float kMultiplierEggHatchSeconds = 0.5f;
constexpr float kMultiplierEggBurstSeconds = 0.3f;
constexpr int kCards = 4;
// An icon is as tall as one text line of a card row, which lets the four of them share the lower
// line with the row's padding intact.
constexpr float kIconSide = kCardRowLine;
// At the row's right end, through both lines: where the delivered egg lands.
constexpr float kEggColumn = 34.0f;

// Gives the object an animator whose controller has a single non-looping state, with the clip
// length in seconds. Names in bools become parameters that can later be set on the animator, and
// events fire at their own times within the clip. With enabled false the animator is left for
// other code to start.
engine::Animator& AddAnimator(SceneObject& object, const std::string& state, float seconds, bool enabled,
                              std::vector<std::string> bools = {}, std::vector<engine::AnimatorController::EventKey> events = {}) {
  // A fresh controller is made on each call, so parameters and events added for one object do not
  // turn up on another.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = state;
  for (std::string& name : bools) controller->parameters.push_back({.name = std::move(name)});
  controller->states.push_back({.name = state, .length = seconds, .loop = false, .speed = 1, .events = std::move(events)});
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  animator.SetEnabled(enabled);
  return animator;
}

// The egg on a mini board's cell.
SceneObject& BuildMiniEgg(SceneObject& parent) {
  SceneObject& egg = engine::AddUiChild(parent, "Egg");
  // The egg must leave the cell's layout before it is stretched, otherwise a layout group could
  // place it beside the cell's number instead of over it.
  egg.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(egg);
  auto& image = egg.AddComponent<engine::Image>();
  image.sprite = UiSprite("gorrow_egg");
  image.preserveAspect = true;
  // An egg covers the whole cell, so its image must not catch pointer hits meant for the cell.
  image.raycastTarget = false;
  return egg;
}

// The multiplier egg: it falls with speed lines, hatches on landing (the clip ends with the
// hatched event), bursts and shows its multiplier.
SceneObject& BuildMultiplierEgg(SceneObject& parent) {
  SceneObject& egg = engine::AddUiChild(parent, "MultiplierEgg");
  egg.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // The width comes to 34 - 4 = 30, which leaves 2 units on either side when the egg is centred in
  // its column.
  engine::UiRect(egg).SetSizeDelta({kEggColumn - 4, kCardRowHeight - 8});
  auto& image = egg.AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  egg.AddComponent<engine::Canvas>();
  // The Golden parameter has to exist on this controller, because a x12 delivery sets it on the
  // egg's own animator.
  AddAnimator(egg, "Egg", 0.5f, true, {FourCardGorrowMultiplierEgg::Golden});
  auto& component = egg.AddComponent<FourCardGorrowMultiplierEgg>();
  SceneObject& lines = engine::AddUiChild(egg, "SpeedLines");
  engine::Stretch(lines);
  lines.AddComponent<engine::Canvas>();
  component.speedLines = &lines.AddComponent<engine::RawImage>();
  SceneObject& hatch = engine::AddUiChild(egg, "Hatch");
  engine::Stretch(hatch);
  // The hatch animator starts disabled, so the hatch does not run while the egg is still falling.
  // Its event names EggHatched as text, so renaming that function means changing the string too.
  component.eggHatchAnimator = &AddAnimator(hatch, "Hatch", kMultiplierEggHatchSeconds, false, {},
                                            {{.time = kMultiplierEggHatchSeconds, .function = "EggHatched", .argument = ""}});
  SceneObject& burst = engine::AddUiChild(egg, "Burst");
  engine::Stretch(burst);
  burst.AddComponent<engine::Image>().sprite = UiSprite("gorrow_egg_burst");
  component.eggBurstAnimator = &AddAnimator(burst, "Burst", kMultiplierEggBurstSeconds, true);
  // The burst is held back by switching off its whole object while its animator stays enabled,
  // unlike the hatch, where the animator itself is off.
  burst.SetActive(false);
  SceneObject& multiplier = engine::AddUiChild(egg, "Multiplier");
  engine::Stretch(multiplier);
  component.multiplierDisplay = &multiplier.AddComponent<engine::Image>();
  component.multiplierDisplay->preserveAspect = true;
  // The picture stays hidden until the egg has hatched. Its sprite is not chosen here, since it
  // depends on the multiplier of the card that receives the egg.
  component.multiplierDisplay->SetEnabled(false);
  return egg;
}

// Ties a cell's number and badge to its value component. Both are kept as addresses, so they have
// to live as long as the cell. The wheel badge is stored as an alternative sprite for the pick
// badge, which the main board shows in the single-card view.
KenoBoardValue& AddCell(SceneObject& cell, engine::Text& number, SceneObject& badge) {
  auto& value = cell.AddComponent<FourCardGorrowKenoBoardBadgeValue>();
  value.number = &number;
  value.pickBadge = &badge;
  value.wheelBadge = UiSprite("gorrow_wheel_badge");
  return value;
}

// Picks the number colour for a board. A negative card means a board that belongs to no single
// card and takes the display controller's normal colour; cards 0 to 3 take their own entry.
KenoBoardValueBadgeStyles& AddStyles(SceneObject& object, int card) {
  static constexpr std::array<Color, kCards> kText{Color{1.0f, 0.45f, 0.35f, 1.0f}, Color{0.45f, 0.75f, 1.0f, 1.0f},
                                                  Color{0.5f, 0.95f, 0.5f, 1.0f}, Color{0.95f, 0.7f, 1.0f, 1.0f}};
  auto& styles = object.AddComponent<FourCardGorrowKenoBoardValueBadgeStyles>();
  // The sign is tested before the cast, because a negative card cast to size_t would become a huge
  // value and give an arbitrary entry. The modulo keeps larger cards in range: card 5 takes entry
  // 1.
  styles.textColor = card < 0 ? FourCardGorrowKenoCardDisplayController::kNormalTextColour
                              : kText[static_cast<std::size_t>(card) % kText.size()];
  return styles;
}

// Fills the audio component with its clips. The pterodactyl clips are pushed in order of egg
// count, so the clip for n eggs sits at index n - 1: two eggs use index 1.
KenoGameAudio& AddAudio(SceneObject& object) {
  auto& audio = object.AddComponent<FourCardGorrowAudioManager>();
  audio.volcano = Clip("gorrow_volcano");
  audio.egg = Clip("gorrow_egg");
  audio.eggHatch = Clip("gorrow_egg_hatch");
  audio.dinosaurRoar = Clip("gorrow_dinosaur_roar");
  for (int eggs = 1; eggs <= kCards; ++eggs) audio.pterodactyls.push_back(Clip("gorrow_pterodactyl_" + std::to_string(eggs)));
  return audio;
}

// A card row's four egg icons with their numbers along its right end, and the place its
// multiplier egg lands.
void FitRow(FourCardGorrowPayTableRow& row, int card) {
  SceneObject& object = row.Object();
  // The index links this row to the card and egg board of the same number, so it must follow the
  // order of the board's cards.
  row.boardIndex = card;
  engine::Image& background = AddCardRowStrip(object, "gorrow_row");
  // The strip's own sprite is remembered so that the row can return to it after showing the
  // big-win one.
  row.normalPaytableSprite = background.sprite;
  row.bigWinPaytableSprite = UiSprite("gorrow_row_big_win");
  row.paytableGraphic = &background;
  // The pays end where the egg's column begins; the icons stand before it on the lower line.
  if (row.paysLabel)
    if (auto* element = row.paysLabel->Object().GetComponent<engine::LayoutElement>()) element->preferredWidth -= kEggColumn;
  SceneObject& icons = engine::AddUiChild(object, "EggIcons");
  icons.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(icons);
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 0});
  // Four icons need three gaps of 2 units, so the width is four icon sides plus 6. The 4 and the
  // 2.0f must stay in step with the icon count and the row spacing below.
  rect.SetSizeDelta({4 * kIconSide + 3 * 2.0f, kIconSide});
  // Anchor and pivot are both the bottom right corner, so this offset moves the strip's right edge
  // left by the padding plus 34 units, clear of the egg's column.
  rect.SetAnchoredPosition({-kCardRowPaddingX - kEggColumn, kCardRowPaddingY});
  engine::AddRow(icons, 2.0f);
  // Both lists are emptied first so that index i in each refers to the same icon and its number.
  row.eggs.clear();
  row.eggsText.clear();
  for (int i = 0; i < FourCardGorrowGame::AmountOfEggsPerBoard; ++i) {
    SceneObject& icon = engine::AddUiChild(icons, "EggIcon" + std::to_string(i));
    engine::AddPreferredSize(icon, kIconSide, kIconSide);
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = UiSprite("gorrow_egg_grey");
    image.raycastTarget = false;
    row.eggs.push_back(&image);
    engine::Text& text = AddLabel(icon, "EggNumber" + std::to_string(i), "", 10);
    text.color = Color::Black();
    row.eggsText.push_back(&text);
  }
}

// Builds the flight layer over the pay table: the route's fixed points, one landing place per card
// row, the pterodactyl itself and the template for the eggs it drops. The board's cards must
// already be filled, since the landing places are made from them.
FourCardGorrowAnimationController& BuildPterodactyl(FourCardGorrowKenoPaytableBoard& board) {
  SceneObject& layer = engine::AddUiChild(board.Object(), "GorrowPterodactyl");
  layer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::Stretch(layer);
  auto& controller = layer.AddComponent<FourCardGorrowAnimationController>();
  // Creates an invisible marker whose offset is measured from one point of the layer. The start,
  // for example, is anchored to the top left corner and lies 80 units left of it and 40 above, so
  // the flight begins outside the board.
  auto place = [&layer](const std::string& name, engine::Vector2 anchor, engine::Vector2 offset) -> engine::RectTransform& {
    SceneObject& object = engine::AddUiChild(layer, name);
    engine::RectTransform& rect = engine::UiRect(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta({1, 1});
    rect.SetAnchoredPosition(offset);
    return rect;
  };
  controller.pterodactylStartPoint = &place("PterodactylStart", {0, 1}, {-80, 40});
  controller.pterodactylStationaryPoint = &place("PterodactylPerch", {0, 1}, {30, 30});
  controller.pterodactylEggDropPosition = &place("PterodactylDrop", {0.5f, 1}, {0, 40});
  controller.pterodactylEndPoint = &place("PterodactylEnd", {1, 1}, {80, 40});
  // Landing places are pushed in card order, so their index is the card's index. Each belongs to
  // its row and therefore moves with it.
  for (EightCardKenoPaytableBoardRow* row : board.cards) {
    SceneObject& landing = engine::AddUiChild(row->Object(), "EggLanding");
    landing.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::RectTransform& rect = engine::UiRect(landing);
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    // Half of the 34-unit column is 17, which puts the marker at the column's middle, and the 0.5
    // anchor centres it over both lines.
    rect.SetAnchoredPosition({-kCardRowPaddingX - kEggColumn / 2, 0});
    controller.pterodactylEggLandingPositions.push_back(&rect);
  }
  SceneObject& pterodactyl = engine::AddUiChild(layer, "MultiplierPterodactyl");
  engine::RectTransform& rect = engine::UiRect(pterodactyl);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetSizeDelta({90, 50});
  // Anchor and offset repeat those of PterodactylPerch, so the figure starts out on its resting
  // point. Change both together, or it will jump when it returns there.
  rect.SetAnchoredPosition({30, 30});
  rect.SetLocalEulerAngles({0, 0, FourCardGorrowAnimationController::PterodactylStationaryRotationZ});
  auto& image = pterodactyl.AddComponent<engine::Image>();
  image.sprite = UiSprite("gorrow_pterodactyl");
  image.preserveAspect = true;
  image.raycastTarget = false;
  controller.multiplierPterodactyl =
      &AddAnimator(pterodactyl, "Perch", 0.5f, true,
                   {FourCardGorrowAnimationController::FlyAnimationName, FourCardGorrowAnimationController::FidgetAnimationName});
  controller.pterodactylTransform = &rect;
  // The prefab receives the builder function, so every egg made from it gets its own animators and
  // child objects.
  controller.eggTemplate = std::make_shared<engine::Prefab>("GorrowMultiplierEgg", BuildMultiplierEgg);
  // The order is by rising multiplier: index 0 is x2, 1 is x6 and 2 is x12. A multiplier of 1 has
  // no picture.
  controller.multiplierSprites = {UiSprite("gorrow_x2"), UiSprite("gorrow_x6"), UiSprite("gorrow_x12")};
  controller.normalEggGraphic = UiSprite("gorrow_egg");
  controller.goldenEggGraphic = UiSprite("gorrow_egg_golden");
  return controller;
}

// Runs on the finished shared layout. The scenery object is created first to fix its place among
// the canvas children, but is filled last, because its builder needs the pterodactyl controller.
void AddFourCardGorrowParts(const KenoScreenParts& built) {
  SceneObject& scenery = engine::AddUiChild(built.canvas, "GorrowScenery");
  engine::Stretch(scenery);
  scenery.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  // After the scenery: a drawn ball flies in front of the figures, its number never behind them.
  BuildGorrowBallSlots(built);
  // Built, not yet enabled: reached through the screen rather than through its instance.
  auto* board = dynamic_cast<FourCardGorrowKenoPaytableBoard*>(built.cardRows);
  // With another kind of board, the rows, the pterodactyl and the scenery's contents are all left
  // out; the ball slots are already in place.
  if (!board) return;
  board->greyEgg = UiSprite("gorrow_egg_grey");
  board->redEgg = UiSprite("gorrow_egg_red");
  board->blueEgg = UiSprite("gorrow_egg_blue");
  board->goldEgg = UiSprite("gorrow_egg_gold");
  for (std::size_t card = 0; card < board->cards.size(); ++card)
    if (auto* row = dynamic_cast<FourCardGorrowPayTableRow*>(board->cards[card])) FitRow(*row, static_cast<int>(card));
  AddGorrowScenery(scenery, BuildPterodactyl(*board));
}

}  // namespace

void BuildFourCardGorrowScreen(engine::Scene& scene) {
  // The lambdas spell out reference return types because a deduced return type would drop the
  // reference and try to copy the component. The named members must keep the order in which the
  // struct declares them.
  BuildKenoTitleScreen(
      scene, KenoBaseScreen::Star,
      {.title = "FOUR CARD GORROW",
       .game = Game::FourCardGorrow,
       .paytable = kGorrowKenoPaytable,
       .addGame = [](SceneObject& o) -> KenoGame& { return o.AddComponent<FourCardGorrowGame>(); },
       .addCardsController = [](SceneObject& o) -> KenoCardsController& { return o.AddComponent<FourCardGorrowCardController>(); },
       .addPanel =
           [](SceneObject& o) -> KenoGameInterface& {
         auto& panel = o.AddComponent<FourCardGorrowUserInterface>();
         panel.enableMultiQuickPick = true;
         panel.enableBetRollover = true;
         return panel;
       },
       .addCell = AddCell,
       .addStyles = AddStyles,
       .addMultiBoard =
           [](SceneObject& o) -> MultiKenoCardDisplayController& {
         auto& display = o.AddComponent<FourCardGorrowKenoCardDisplayController>();
         // The display holds the template for the small eggs and the pay table's controller the
         // one for the large egg, so the two can be changed separately.
         display.eggTemplate = std::make_shared<engine::Prefab>("GorrowMiniEgg", BuildMiniEgg);
         return display;
       },
       .addPaytable = [](SceneObject& o) -> MultiKenoPaytableBoard& { return o.AddComponent<FourCardGorrowKenoPaytableBoard>(); },
       .addCardRow = [](SceneObject& o) -> EightCardKenoPaytableBoardRow& { return o.AddComponent<FourCardGorrowPayTableRow>(); },
       .addDraw = [](SceneObject& o) -> KenoBallDrawController& { return o.AddComponent<FourCardGorrowKenoBallDrawController>(); },
       .addAudio = AddAudio,
       .addParts = AddFourCardGorrowParts});
}

}  // namespace scenes
