/*
 * Adds the extra-ball parts to a keno screen that is already built and hands them to the
 * controllers that use them. FinishOndrithScreen narrows the parts it is given to the types it
 * needs and returns before adding anything if the draw controller, the board or the ball layer is
 * not there. The flying ball, its start marker, trail, sparkles and logo come from AddFloating,
 * and the draw controller keeps raw pointers to their parts. AddBadges and DressRows then walk the
 * board's cells and the card rows, so both lists must be filled before this runs.
 */
#include "scenes/ondrith_keno_screen.h"

#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "keno/games/keno_ondrith_card_display_controller.h"
#include "keno/games/keno_ondrith_draw_controller.h"
#include "keno/games/keno_ondrith_game_audio.h"
#include "keno/games/ombrisk_ondrith_game_interface.h"
#include "keno/games/ondrith_keno_badge_board_value.h"
#include "keno/games/ondrith_keno_paytable_board_row.h"
#include "keno/games/ondrith_logo.h"
#include "scenes/keno_screen_parts.h"
#include "scenes/screen_widgets.h"
#include "shell/audio_controller.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr float kOndrithBallSize = 40.0f;
constexpr engine::Color kOndrithBlue{0.2f, 0.35f, 1.0f, 1.0f};

// A picture outside the layout, at an anchored place of its parent.
engine::Image& AddFloating(SceneObject& parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 position) {
  SceneObject& object = engine::AddUiChild(parent, name);
  // Without this, a layout group on the parent would place the picture itself and undo the
  // position set below.
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  engine::RectTransform& rect = engine::UiRect(object);
  // Both anchors are the same point, so the size delta is the picture's whole size and does not
  // grow with the parent.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = UiSprite(sprite);
  // These pictures lie over cells, rows and the title, and must let a press through to what is
  // under them.
  image.raycastTarget = false;
  return image;
}

// An animator whose single looping state only carries the named bool.
engine::Animator& AddFlagAnimator(SceneObject& object, const std::string& name, const std::string& flag) {
  // Each call makes its own controller, so two animators never share a parameter list.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->parameters.push_back({flag, engine::AnimatorController::ParameterType::Bool, 0.0f});
  engine::AnimatorController::State idle;
  idle.name = "Idle";
  idle.length = 1.0f;
  idle.loop = true;
  controller->states.push_back(idle);
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

// Two frames: the badge named, then the hit ball, which is the second frame of every sequence.
OndrithLogo::Sequence Sequence(const std::string& badge) { return {UiSprite(badge), UiSprite("keno_ball_hit")}; }

// Gives each badge cell a hidden badge with all five picture sequences, so that which one to play
// can be chosen later by letter. Cells of another type, and null entries, fail the cast and are
// skipped.
void AddBadges(const KenoOndrithCardDisplayController& board) {
  for (KenoBoardValue* value : board.boardValues) {
    auto* cell = dynamic_cast<OndrithKenoBadgeBoardValue*>(value);
    if (!cell) continue;
    // On the cell's corner, above its number rather than over it.
    engine::Image& image = AddFloating(cell->Object(), "OndrithBadge", "keno_badge_shared", {16.0f, 16.0f},
                                       {1.0f, 1.0f}, {-2.0f, -2.0f});
    auto& logo = image.Object().AddComponent<OndrithLogo>();
    logo.animatedImagesA = Sequence("keno_badge_a");
    logo.animatedImagesB = Sequence("keno_badge_b");
    logo.animatedImagesC = Sequence("keno_badge_c");
    logo.animatedImagesD = Sequence("keno_badge_d");
    logo.animatedImagesS = Sequence("keno_badge_shared");
    image.Object().SetActive(false);
    // The cell keeps the object rather than the image, because the badge is shown and hidden by
    // switching the object on and off.
    cell->ondrithBadge = &image.Object();
  }
}

// Sets up the rows that are of the extra-ball type and leaves plain rows as they are.
void DressRows(const EightCardKenoPaytableBoard& rows) {
  for (EightCardKenoPaytableBoardRow* plain : rows.cards) {
    auto* row = dynamic_cast<OndrithKenoPaytableBoardRow*>(plain);
    if (!row) continue;
    // The row's index is its place in rows.cards, counted from 0, so the third row gets 2.
    for (int card = 0; card < static_cast<int>(rows.cards.size()); ++card)
      if (rows.cards[static_cast<std::size_t>(card)] == plain) row->index = card;
    AddCardRowStrip(row->Object());
    row->goldenBackground = UiSprite("keno_card_row_gold");
    // After the balls, at the lower line's end.
    engine::Image& animation = AddFloating(row->Object(), "OndrithAnimation", "keno_ball_hit",
                                           {kCardRowLine, kCardRowLine}, {1.0f, 0.0f},
                                           {-kCardRowPaddingX - kCardRowLine / 2, kCardRowPaddingY + kCardRowLine / 2});
    animation.color = kOndrithBlue;
    animation.Object().SetActive(false);
    row->ondrithAnimator = &animation.Object();
  }
}

}  // namespace

void FinishOndrithScreen(const KenoScreenParts& parts) {
  // The casts work on pointers, so a part of another type gives null here instead of throwing.
  auto* draw = dynamic_cast<KenoOndrithDrawController*>(&parts.draw);
  auto* board = dynamic_cast<KenoOndrithCardDisplayController*>(parts.multiBoard);
  if (!draw || !board || !parts.ballLayer) return;

  // The ball waits above the top edge and comes down onto its number.
  // The extra ball leaves from the title's logo ball, beside the title rather than across it.
  engine::Image& start = AddFloating(parts.title, "OndrithStart", "keno_ball", {kOndrithBallSize, kOndrithBallSize},
                                     {0.0f, 0.5f}, {28.0f, 0.0f});
  // The marker is invisible but stays active. It has the same anchor and offset as the logo made
  // below, so the ball seems to leave from the logo.
  start.color = engine::Color::Clear();
  draw->OndrithStartPosition = &engine::UiRect(start.Object());
  engine::Image& ball = AddFloating(*parts.ballLayer, "OndrithBall", "keno_ball_hit",
                                    {kOndrithBallSize, kOndrithBallSize}, {0.5f, 1.0f}, {0.0f, kOndrithBallSize});
  ball.color = kOndrithBlue;
  draw->OndrithImage = &engine::UiRect(ball.Object());
  engine::Image& trail = AddFloating(*parts.ballLayer, "OndrithTrail", "keno_badge_shared", {16.0f, 16.0f},
                                     {0.5f, 1.0f}, {0.0f, kOndrithBallSize});
  // The trail is given the ball's image, so the ball has to be made before it.
  trail.Object().AddComponent<FollowOndrith>().Ondrith = &ball;
  engine::Image& sparkle = AddFloating(*parts.ballLayer, "SparkleOndrith", "keno_badge_shared", {24.0f, 24.0f},
                                       {0.5f, 1.0f}, {0.0f, kOndrithBallSize});
  AddFlagAnimator(sparkle.Object(), "OndrithSparkle", "IsMoving");
  draw->SparkleOndrith = &engine::UiRect(sparkle.Object());

  engine::Image& logo =
      AddFloating(parts.title, "OndrithLogo", "keno_ball_hit", {36.0f, 36.0f}, {0.0f, 0.5f}, {28.0f, 0.0f});
  logo.color = kOndrithBlue;
  // Here the draw controller gets the animator itself, while for the flying sparkle it gets the
  // rect.
  draw->logoAnimation = &AddFlagAnimator(logo.Object(), "OndrithLogo", "looping");
  engine::Image& logoSparkle =
      AddFloating(parts.title, "SparkleOndrithLogo", "keno_badge_shared", {24.0f, 24.0f}, {0.0f, 0.5f}, {48.0f, 12.0f});
  logoSparkle.Object().SetActive(false);
  draw->SparkleOndrithLogo = &logoSparkle.Object();

  // The assignment replaces whatever the list held. The board is always in it, and the pay list
  // joins only on a screen that has one.
  draw->objectsToShake = {parts.board.Rect()};
  if (parts.paytable) draw->objectsToShake.push_back(parts.paytable->Rect());

  board->ondrithSprite = UiSprite("keno_ball_hit");
  AddBadges(*board);
  if (parts.cardRows) DressRows(*parts.cardRows);

  // A panel of another type keeps its own erase pictures; nothing built above depends on it.
  if (auto* panel = dynamic_cast<OmbriskOndrithGameInterface*>(&parts.panel)) {
    panel->eraseSprite = UiSprite("button_normal");
    panel->eraseAllSprite = UiSprite("button_deal_normal");
  }
  if (auto* audio = parts.game.GetComponentInChildren<KenoOndrithGameAudio>(true)) {
    audio->ondrith = Clip("keno_paytable_change");
    audio->ondrithWhoosh = Clip("draw");
    audio->ondrithWin = Clip("win");
  }
}

}  // namespace scenes
