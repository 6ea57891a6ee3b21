#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/games/reels/payline_config.h"
#include "poker/games/reels/payline_evaluator.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class PaylineCardHighlighter;
class SpinHandInterface;
class State;

// Draws one reel hand's pay lines: the lines played and their markers before a round, every
// winning line during the roll-up, and in the idle state each winning line in turn, flashing
// with its card outlines and its evaluation box. Main thread only; the cycle and the flash are
// routines, and stopping the cycle stops the flash with it.
class PaylineRenderer : public engine::Component {
public:
  using ShowAllWinningsLinesHandler = engine::Event<const std::vector<PaylineWinInfo>&>;
  using ShowWinningLineHandler = engine::Event<const PaylineWinInfo&>;
  using HideAllLinesHandler = engine::Event<>;

  static constexpr int NUM_FLASHES = 6;
  // Seconds of each half flash.
  static constexpr float FLASH_TIME = 0.3f;

  std::vector<PaylineConfig> paylines;
  bool winningLinesInfiniteFlash = true;
  engine::Image* evalBox = nullptr;
  engine::Text* evalText = nullptr;
  engine::Text* winningsText = nullptr;
  // Optional: the win line on the game panel.
  engine::Text* spinUIEvalText = nullptr;
  bool UseMultiLineEvalText = true;
  // The evaluation box; evalText's parent when the scene sets none.
  engine::SceneObject* evalObj = nullptr;
  SpinHandInterface* HandInterface = nullptr;

  ShowAllWinningsLinesHandler OnShowAllWinningsLines;
  ShowWinningLineHandler OnShowWinningsLine;
  HideAllLinesHandler OnHideAllLines;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void SetActive(bool active, bool hidePaylinesForInitialGameState);
  void OnLinesBetChanged(int lines);
  void ShowActivePayLines(int lines);
  void HideActivePayLines(int lines);
  void ShowPayline(PaylineConfig& line);
  void HidePayline(PaylineConfig& line, bool fade);
  void ShowPaylineForWin(const PaylineWinInfo& win);
  void HideAllPaylines(bool fadeMarker);
  void HighlightAllMarkers();
  void FadeAllMarkers();
  // Once a cycle was ever started: stops it and its flash, hides the lines and the box and lights
  // the markers of the lines played. Before that, nothing.
  void ForceStopCyclePaylines();
  void StopPayLines();
  void CycleWinningPaylines(std::vector<PaylineWinInfo> wins);
  void CycleWinningPaylines();
  void HideEvalText();
  void SetSpinUIEvalText(const std::string& text, engine::Color colour);
  void ShowSpinUIEvalText(bool show);
  engine::RectTransform* GetCard(int row, int column) const;
  // The box over the line's row in column 2, its category and win, and the panel's win line.
  virtual void ShowEvalText(const PaylineWinInfo& win);

  int EnabledLines() const { return enabledLines_; }
  bool IsActive() const { return _active; }
  bool IsCycling() const { return winCycleRoutine.Running(); }


private:
  void StateBegins(State* state);
  engine::Routine CycleRoutine(std::vector<PaylineWinInfo> wins);
  engine::Routine FlashRoutine(PaylineWinInfo win);
  PaylineConfig* Line(int index);
  static int LinesPlayed();

  PaylineEvaluator* _evaluator = nullptr;
  PaylineCardHighlighter* _cardHighlighter = nullptr;
  bool _active = false;
  bool cycleStarted_ = false;
  int enabledLines_ = 0;
  engine::RoutineHandle winCycleRoutine;
  engine::RoutineHandle activeFlashRoutine;
  engine::Subscription linesChanged_, betChanged_, stateBegins_, denomChanged_;
};
