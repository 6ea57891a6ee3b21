#pragma once

#include <functional>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_card.h"

// One cell of a keno board: its number, whether it is marked and whether it was drawn. A press
// marks or unmarks the number on the shown card, by the board display's rules. Titles derive
// their own cells and override the virtual operations.
class KenoBoardValue : public engine::Component {
public:
  int Number = 0;
  bool IsDrawn = false;
  bool IsPicked = false;
  // Scene data.
  engine::Text* number = nullptr;
  engine::Button* pickButton = nullptr;
  KenoBoardStyles* ActiveStyles = nullptr;

  // Finds the button on its own object.
  void Awake() override;
  // Binds the press to OnButtonPressed.
  void Start() override;

  virtual void LoadData(const KenoCard::KenoCardValue& value);
  virtual void LoadStyles(KenoBoardStyles* styles) { ActiveStyles = styles; }
  virtual void SetNumber(int n);
  virtual void OnButtonPressed();
  virtual void EnablePicking();
  virtual void DisablePicking();
  // On a change of the mark: the pick sound unless silent, then the board display copies it.
  virtual void Pick(bool doPick, bool silent);
  // The mark alone: no sound, no event. The override badge is for derived cells.
  virtual void SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle);
  virtual void SetDrawn(bool drawn) { IsDrawn = drawn; }
  void ClearPick() { Pick(false, true); }

protected:
  void ApplyPick(bool doPick, bool silent);

private:
  engine::Subscription press_;
};

// On a tablet: the number at that size, shrunk where its cell is smaller than the size was made for.
void SetTabletFontSize(engine::Text* text, int size);

// The standard cell: a badge over a marked number, the background coloured by drawn state.
class KenoBadgeBoardValue : public KenoBoardValue {
public:
  engine::SceneObject* pickBadge = nullptr;
  engine::Image* buttonImage = nullptr;
  engine::Image* pickBadgeImage = nullptr;

  const KenoBoardValueBadgeStyles* Style() const { return dynamic_cast<const KenoBoardValueBadgeStyles*>(ActiveStyles); }

  void Awake() override;
  void LoadStyles(KenoBoardStyles* styles) override;
  // Acts only while the round is in the keno Pick state.
  void Pick(bool doPick, bool silent) override;
  void SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle) override;
  void SetDrawn(bool drawn) override;
  virtual void SetNumberTextSize();

protected:
  void ShowMark(bool picked);
  engine::Image* BadgeImage();
};

// A cell of a small overview board; never pickable.
class OverviewKenoBoardValue : public KenoBadgeBoardValue {
public:
  void Start() override { DisablePicking(); }
  void EnablePicking() override {}
};

// A small-board cell of the star screens whose press opens its card.
class OmbriskOverviewBoardValue : public OverviewKenoBoardValue {
public:
  void Awake() override;
  void DisablePicking() override {}
  void SetNumberTextSize() override;
  void SetButtonEvent(std::function<void()> action);
  void EnableButtonEvent(bool enabled);

private:
  engine::Subscription buttonEvent_;
};

// A cell that takes its style set by card.
class MultiKenoBoardValue : public KenoBoardValue {
public:
  MultiKenoBoardValueStyles* styles = nullptr;
  void OnLoadKenoBoard(const KenoCard& card);
};
