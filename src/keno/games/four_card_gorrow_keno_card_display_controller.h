#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_board_value.h"
#include "keno/games/ombrisk_display_controller.h"

namespace engine {
class Prefab;
struct Sprite;
}  // namespace engine

// A four-card Gorrow style set: the main board's number colour while its card is shown.
class FourCardGorrowKenoBoardValueBadgeStyles : public KenoBoardValueBadgeStyles {
public:
  engine::Color textColor = engine::Color::White();
};

// A main-board cell of four-card Gorrow: its number takes the board display's colour, and in
// the single-card view its pick badge is the wheel badge when one is set.
class FourCardGorrowKenoBoardBadgeValue : public KenoBadgeBoardValue {
public:
  std::shared_ptr<const engine::Sprite> wheelBadge;  // scene data, may be empty

  void LoadStyles(KenoBoardStyles* styles) override;
  void ChangeTextColour(engine::Color colour);
};

// The four-card Gorrow board: on each egg step one egg on every card's mini board, removed when
// the last game is cleared; the overview is on screen for the draw; card and overview presses
// play the app's click.
class FourCardGorrowKenoCardDisplayController : public OmbriskDisplayController {
public:
  static constexpr engine::Color kNormalTextColour{0.6901961f, 0.4392157f, 0.1254902f, 1.0f};

  std::shared_ptr<engine::Prefab> eggTemplate;  // scene data
  engine::Color normalTextColour = kNormalTextColour;
  // By board and egg index; a slot is empty once its egg is removed, and the slots go with the
  // board display.
  static inline std::vector<std::array<engine::SceneObject*, 4>> _eggObjectsInScene;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ClearLastGame() override;
  void OnStartGame() override;

  void OnDrawEgg(int eggNumber);
  // Every main-board number in the colour, or in the normal colour without one.
  void SetValueTextColours(std::optional<engine::Color> colour);
  void InitialiseEggObjectsInSceneArray();
  static void ResetEggs();

protected:
  void PlaySelectionClick() const override;
  // The merged board is drawn and the selection checked while the last card is still shown.
  void ReturnToDrawViewAfterErase() override;

private:
  engine::Subscription drawEgg_;
};
