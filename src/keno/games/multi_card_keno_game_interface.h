#pragma once

#include <memory>
#include <vector>

#include "keno/engine/keno_game_interface.h"

namespace engine {
class Image;
class Sprite;
}
class KenoBetNag;
class KenoCard;

// The control panel of the multi-card screen: beside the keno controls an all-cards button, quick
// pick and erase for the shown card or all cards, the cards-played count and the bet prompt.
// Start needs every card with a bet to have its minimum spots.
class MultiCardKenoGameInterface : public KenoGameInterface {
public:
  // Scene data.
  engine::Button* allCardsBtn = nullptr;
  engine::Button* quickPickCardBtn = nullptr;
  engine::Button* eraseCardBtn = nullptr;
  std::vector<engine::Button*> quickPickAllBtns;
  engine::Button* eraseAllBtn = nullptr;  // optional
  engine::Text* cardsPlayedLabel = nullptr;
  KenoBetNag* betNag = nullptr;
  std::shared_ptr<const engine::Sprite> quickPick, quickPickAll, quickPickGrey, quickPickAllGrey;

  static MultiCardKenoGameInterface* Instance() {
    return dynamic_cast<MultiCardKenoGameInterface*>(KenoGameInterface::Instance());
  }
  static bool OverviewBoardActive();

  void OnEnable() override;
  void OnDisable() override;
  void Initialise() override;
  void OnPickStateBegins() override;
  void OnDrawStateBegins() override;
  void ErasePressed() override;
  void OnBetChanged() override;
  void SetBetCounter() override;
  void EnableQuickPickButton(bool enabled) override;
  void EnableEraseButton(bool enabled) override;
  void UpdatePickCount(int picks) override;
  virtual void SetStartButtonState();
  virtual void OnDisplayOverview();
  virtual void OnDisplayCard(KenoCard* card);

  void ShowAllCards();
  void SetCardsPlayedLabel();
  void SwapQuickPickButtonSprite(bool allCards);
  std::shared_ptr<const engine::Sprite> ReturnQuickPickSprite(bool allCards, bool grey) const;

private:
  void ShowQuickPickFace();
  bool quickPickFaceAllCards_ = true;
  std::vector<engine::Subscription> views_;
  std::vector<engine::Subscription> buttons_;
};

// Names the card on show, in its frame colour, or "all" on the overview.
class MultiCardKenoCurrentCard : public engine::Component {
public:
  // Scene data.
  engine::Image* color = nullptr;
  engine::SceneObject* cardGrp = nullptr;
  engine::Text* cardLabel = nullptr;
  engine::SceneObject* allLabel = nullptr;

  void Awake() override { ShowOverview(); }
  void OnEnable() override;
  void OnDisable() override;

private:
  void ShowCard(const KenoCard* card);
  void ShowOverview();
  std::vector<engine::Subscription> subscriptions_;
};
