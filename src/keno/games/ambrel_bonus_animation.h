#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class CanvasGroup;
class Image;
struct Sprite;
}  // namespace engine

// The two doors that close over the board at the start and the end of the scarab bonus; at the
// end they show the bonus win in picture digits. Instance while enabled. Each door move takes a
// second; the doors stay closed 3 seconds before they open again.
class AmbrelBonusAnimation : public engine::Component {
public:
  using Action = std::function<void()>;
  using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;
  static constexpr float MoveSeconds = 1.0f;
  static constexpr float ClosedSeconds = 3.0f;
  static constexpr float DoorsOffAfterEnd = 5.0f;

  static AmbrelBonusAnimation* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // Scene data: the doors, the digit images and the pictures (left door, right door).
  engine::Image* panelLeft = nullptr;
  engine::Image* panelRight = nullptr;
  std::vector<engine::Image*> numbers;
  Sprites numberSprites;
  Sprites startSprites, finalWinSprites, finalNoWinSprites;
  // The table's layers under the doors: not drawn while the doors are shut over them.
  std::vector<engine::CanvasGroup*> hiddenWhileShut;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // onClosed runs when the doors have closed, onOpened when they have opened again.
  void StartBonus(Action onClosed, Action onOpened);
  // The win or no-win pictures, the win in digits behind the closed doors; the doors are switched
  // off DoorsOffAfterEnd seconds after the call.
  void EndBonus(std::int64_t bonusWin, Action onClosed, Action onOpened);
  void ClosePanels(Action action);
  void OpenPanels(Action action, float delay, bool silent);
  void DisplayWinnings(std::int64_t win);

private:
  void ShowPictures(const Sprites& sprites);
  void EnableDoors(bool enabled);
  void ShowTable(bool shown);

  static inline AmbrelBonusAnimation* instance_ = nullptr;
};
