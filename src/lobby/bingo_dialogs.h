#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/geometry.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Bellquist {

// The bingo card game's information: reset and tutorial buttons and, for the wild-card games,
// the warning that only natural fours of a kind count.
class BellquistDialog : public Dialog {
public:
  engine::Button* replaceCardButton = nullptr;
  engine::Button* openTutorialButton = nullptr;
  engine::SceneObject* natural4KWarning = nullptr;

  void OnCreated() override;
  void OnEnable() override;
  // True for the deuces-wild and joker game types.
  static bool IsWildCardFamily(int familyType);

  template <typename T>
  void OpenDialog();

private:
  void SetButtonsInteractable(bool interactable);
  engine::Subscription replaceClick_;
  engine::Subscription tutorialClick_;
  engine::Subscription childClosed_;
};

// Shifts card B into card A's place when card B has a mark, else clears both cards.
void ConfirmReset();

class BellquistResetConfirmationDialog : public Dialog {
public:
  engine::Button* resetBtn = nullptr;
  engine::Button* cancelBtn = nullptr;

  void OnCreated() override;

private:
  engine::Subscription resetClick_;
  engine::Subscription cancelClick_;
};

// A button of its own that resets and closes its dialog.
class BellquistResetConfirmationButton : public engine::Component {
public:
  Dialog* dialog = nullptr;
  void Awake() override;

private:
  engine::Subscription click_;
};

class BellquistTutorialDialog : public Dialog {
public:
  static inline const engine::Color EnabledColor{0, 1, 0, 1};
  static inline const engine::Color DisabledColor{1, 1, 1, 1};

  engine::Button* nextPage = nullptr;
  engine::Button* previousPage = nullptr;
  std::vector<engine::SceneObject*> pages;
  std::vector<engine::Image*> activePageDisplays;

  void OnCreated() override;
  void NextPageButtonClicked();
  void PreviousPageButtonClicked();
  int Index() const { return _index; }
  void SetIndex(int index);

private:
  void ShowPage(int page);
  void LightDisplay(int page);
  int _index = 0;
  engine::Subscription nextClick_;
  engine::Subscription previousClick_;
};

// Card A is complete: collect it now or play on for card B.
class BellquistCollectConfirmationDialog : public Dialog {
public:
  engine::Text* infoLabel = nullptr;
  engine::Button* collectBtn = nullptr;

  void OnCreated() override;
  void Start() override;
  void Collect();
  static std::string InfoText(std::int64_t coinsA, std::int64_t coinsB);

private:
  engine::Subscription collectClick_;
};

class BellquistWinnerDialog : public Dialog {
public:
  engine::Text* categoryDisplay = nullptr;
  engine::Text* cardDisplay = nullptr;

  // The card collected, its games and the coins paid, as they were at the collect.
  void SetResult(int card, int games, std::int64_t coins);
  void Start() override;
  static std::string GetCategoryAsString(int card);
  static std::string CategoryText(int card, int games, std::int64_t coins);

private:
  int card_ = 0;
  int games_ = 0;
  std::int64_t coins_ = 0;
  bool hasResult_ = false;
};

}  // namespace Bellquist
