/*
 * Delivers multiplier eggs to winning cards and then lets the draw finish. StartPterodactylFlight
 * turns the board multipliers into a list of eggs, and a routine flies in, drops them one by one,
 * flies out and runs the callback. The eggs and the active flag outlast the flight and are cleared
 * at the next game start. The flying flag is separate: it covers only the flight itself and holds
 * back the perched fidget loop. Both flags and the egg list are class-wide, so OnDestroy has to
 * reset them.
 */
#include "keno/games/four_card_gorrow_animation_controller.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "keno/games/four_card_gorrow_audio_manager.h"
#include "keno/games/four_card_gorrow_game.h"
#include "keno/games/four_card_gorrow_multiplier_egg.h"
#include "shell/log_manager.h"

namespace {

// Shared by the three multiplier lookups, which log a value other than 2, 6 or 12 and then fall
// back to the plain egg's result.
void LogUnknown(int multiplier, const char* returning) {
  LogManager::LogError("A multiplier value of " + std::to_string(multiplier) +
                       " is not accounted for in this switch statement. Returning " + returning);
}

}  // namespace

void FourCardGorrowAnimationController::Awake() {
  instance_ = this;
  if (multiplierPterodactyl) pterodactylTransform = multiplierPterodactyl->Object().Rect();
}

void FourCardGorrowAnimationController::Start() { StartRoutine(PterodactylFidget(), "PterodactylFidget"); }

void FourCardGorrowAnimationController::OnEnable() {
  gameStart_ = FourCardGorrowGame::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void FourCardGorrowAnimationController::OnDisable() { gameStart_.Reset(); }

void FourCardGorrowAnimationController::OnDestroy() {
  GorrowAnimationController::OnDestroy();
  // Cleared only if it still points here, so destroying an older controller does not wipe out a
  // newer one's registration.
  if (instance_ == this) instance_ = nullptr;
  // Every tween started in this class has the controller as its target, so this one call ends the
  // flight moves and the egg falls together.
  engine::TweenManager::Kill(this);
  // The list is static and would otherwise keep pointers past the controller's life; the eggs
  // themselves are not destroyed here.
  EggsInScene.clear();
  _pterodactylFlightActive = false;
  _pterodactylFlying = false;
}

void FourCardGorrowAnimationController::OnGameStart() {
  GorrowAnimationController::OnGameStart();
  // The flag is still set after a finished flight, and that is what triggers the clean-up when the
  // next game starts.
  if (_pterodactylFlightActive) ResetPterodactylFlightAnimation();
}

void FourCardGorrowAnimationController::ResetPterodactylFlightAnimation() {
  ResetEggs();
  if (pterodactylTransform && pterodactylStartPoint) {
    // Jumps to the start point in the perched pose, then glides to the perch over half a second.
    pterodactylTransform->SetPosition(pterodactylStartPoint->Position());
    pterodactylTransform->SetLocalEulerAngles({0, 0, PterodactylStationaryRotationZ});
    if (pterodactylStationaryPoint)
      engine::Tweens::Move(*pterodactylTransform, pterodactylStationaryPoint->Position(), PterodactylResetTime)
          .SetTarget(this);
  }
  _pterodactylFlightActive = false;
}

void FourCardGorrowAnimationController::ResetEggs() {
  for (engine::SceneObject* egg : EggsInScene) egg->Destroy();
  EggsInScene.clear();
}

// Builds the delivery list in drop order. With multipliers {2, 1, 6, 12} and wins on cards 0, 1
// and 2 only, board 1 is skipped for its multiplier and board 3 for its lack of a win, leaving (0,
// 2), (2, 6); reversed, that is (2, 6), (0, 2).
std::vector<FourCardGorrowAnimationController::EggInformation> FourCardGorrowAnimationController::GetEggInformation(
    const std::vector<int>& multipliers) {
  std::vector<EggInformation> eggs;
  const KenoGame* game = KenoGame::Instance();
  for (int b = 0; b < static_cast<int>(multipliers.size()); ++b) {
    const int multiplier = multipliers[static_cast<std::size_t>(b)];
    if (multiplier == 1 || !game || b >= static_cast<int>(game->Cards.size())) continue;
    if (game->Cards[static_cast<std::size_t>(b)]->Winnings() > 0) eggs.emplace_back(b, multiplier);
  }
  std::reverse(eggs.begin(), eggs.end());
  return eggs;
}

void FourCardGorrowAnimationController::StartPterodactylFlight(const std::vector<int>& multipliers,
                                                             std::function<void()> callback) {
  _pterodactylFlightActive = true;
  std::vector<EggInformation> eggs = GetEggInformation(multipliers);
  // With nothing to deliver the callback still has to run, because the draw's completion hangs on
  // it. The active flag stays set until the next game start.
  if (eggs.empty()) {
    if (callback) callback();
    return;
  }
  StartRoutine(PterodactylFlight(std::move(eggs), std::move(callback)), "PterodactylFlight");
}

void FourCardGorrowAnimationController::SetFlying(bool flying) {
  _pterodactylFlying = flying;
  if (multiplierPterodactyl) multiplierPterodactyl->SetBool(FlyAnimationName, flying);
}

engine::Routine FourCardGorrowAnimationController::PterodactylFlight(std::vector<EggInformation> eggs,
                                                                    std::function<void()> callback) {
  SetFlying(true);
  // The sound index is one less than the egg count: three eggs ask for entry 2.
  if (auto* audio = AudioController::Get<FourCardGorrowAudioManager>())
    audio->PlayPterodactyl(static_cast<int>(eggs.size()) - 1);
  if (pterodactylTransform && pterodactylEggDropPosition) {
    engine::Tweens::Move(*pterodactylTransform, pterodactylEggDropPosition->Position(), TimeBeforeEggDrop).SetTarget(this);
    // The tween runs on its own, so the routine waits for the same length of time before the next
    // move.
    co_await engine::Seconds(TimeBeforeEggDrop);
    engine::Tweens::Rotate(*pterodactylTransform, PterodactylFlightRotation, PterodactylRotationTime).SetTarget(this);
    co_await engine::Seconds(PterodactylRotationTime);
  }
  co_await PterodactylDropEggs(std::move(eggs));
  if (pterodactylTransform && pterodactylEndPoint) {
    engine::Tweens::Move(*pterodactylTransform, pterodactylEndPoint->Position(), TimeAfterEggDrop).SetTarget(this);
    co_await engine::Seconds(TimeAfterEggDrop);
  }
  // Cleared before the callback, so code run by the callback already sees the flight as over.
  SetFlying(false);
  if (callback) callback();
}

engine::Routine FourCardGorrowAnimationController::PterodactylDropEggs(std::vector<EggInformation> eggs) {
  for (const auto& [board, multiplier] : eggs) {
    // Must be reset before the drop: the drop can call back at once, and a later reset would erase
    // that signal and leave the wait below without an end.
    eggLanded_ = false;
    PterodactylDropEgg(board, multiplier, [this] { eggLanded_ = true; });
    co_await engine::Until([this] { return eggLanded_; });
  }
}

void FourCardGorrowAnimationController::PterodactylDropEgg(int landingIndex, int multiplierValue,
                                                           std::function<void()> callback) {
  engine::RectTransform* landing =
      landingIndex >= 0 && landingIndex < static_cast<int>(pterodactylEggLandingPositions.size())
          ? pterodactylEggLandingPositions[static_cast<std::size_t>(landingIndex)]
          : nullptr;
  // Without a template or a landing spot the hatch is still announced and the callback run, so
  // listeners and the drop loop carry on as if an egg had arrived.
  if (!eggTemplate || !landing) {
    EggHatched.Raise(landingIndex);
    if (callback) callback();
    return;
  }
  engine::SceneObject& egg = eggTemplate->Instantiate(landing->Object());
  engine::RectTransform* rect = egg.Rect();
  // Moved to the drop position before the tween starts, so that the fall begins there.
  if (rect && pterodactylEggDropPosition) rect->SetPosition(pterodactylEggDropPosition->Position());
  const int spriteIndex = GetMultiplierSpriteIndexFromValue(multiplierValue);
  auto* multiplierEgg = egg.GetComponent<FourCardGorrowMultiplierEgg>();
  // A sprite list too short for the index gives the egg a null picture instead of reading past the
  // end.
  if (multiplierEgg)
    multiplierEgg->Initialise(spriteIndex < static_cast<int>(multiplierSprites.size())
                                  ? multiplierSprites[static_cast<std::size_t>(spriteIndex)]
                                  : nullptr,
                              GetEggSpriteIndexFromValue(multiplierValue), IsGolden(multiplierValue));
  // Recorded so that ResetEggs can remove it when the next game starts.
  EggsInScene.push_back(&egg);
  // Runs when the fall ends. EggLanded is handed the hatch announcement to call, while the drop
  // loop is released as soon as EggLanded returns, without waiting for that announcement.
  auto arrived = [multiplierEgg, landingIndex, callback = std::move(callback)] {
    if (multiplierEgg) multiplierEgg->EggLanded([landingIndex] { EggHatched.Raise(landingIndex); });
    else EggHatched.Raise(landingIndex);
    if (callback) callback();
  };
  if (!rect) {
    arrived();
    return;
  }
  // The fall time grows with the board index: board 0 takes 0.3 seconds and board 3 takes 0.3 * 4
  // = 1.2 seconds.
  engine::Tweens::Move(*rect, landing->Position(), EggFallTime * static_cast<float>(landingIndex + 1))
      .SetTarget(this)
      .OnComplete(std::move(arrived));
}

int FourCardGorrowAnimationController::GetMultiplierSpriteIndexFromValue(int multiplier) {
  switch (multiplier) {
    case 2:
      return 0;
    case 6:
      return 1;
    case 12:
      return 2;
    default:
      LogUnknown(multiplier, "2");
      return 0;
  }
}

// Returns the picture itself, not an index: golden for 12, normal for the rest.
std::shared_ptr<const engine::Sprite> FourCardGorrowAnimationController::GetEggSpriteIndexFromValue(int multiplier) const {
  switch (multiplier) {
    case 2:
    case 6:
      return normalEggGraphic;
    case 12:
      return goldenEggGraphic;
    default:
      LogUnknown(multiplier, "normal egg graphic");
      return normalEggGraphic;
  }
}

bool FourCardGorrowAnimationController::IsGolden(int multiplier) {
  switch (multiplier) {
    case 2:
    case 6:
      return false;
    case 12:
      return true;
    default:
      LogUnknown(multiplier, "false");
      return false;
  }
}

// Loops without end: once the flight flag is clear it waits four seconds, then holds the fidget
// flag on for a tenth of a second.
engine::Routine FourCardGorrowAnimationController::PterodactylFidget() {
  while (true) {
    co_await engine::Until([] { return !_pterodactylFlying; });
    co_await engine::Seconds(PterodactylFidgetTime);
    if (multiplierPterodactyl) multiplierPterodactyl->SetBool(FidgetAnimationName, true);
    co_await engine::Seconds(WaitPointOneSeconds);
    if (multiplierPterodactyl) multiplierPterodactyl->SetBool(FidgetAnimationName, false);
    co_await engine::Until([] { return !_pterodactylFlying; });
  }
}
