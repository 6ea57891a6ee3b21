#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "poker/core/eval_type.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class State;

// One pay-category counter: a result's name on its background, its pay at the bet per line and
// its hits this round. Enabled means in use.
class DrumvanePayCatCounter : public engine::Component {
public:
  engine::Text* WinAmountText = nullptr;
  engine::Text* NumHitsText = nullptr;
  engine::Text* PayCatNameText = nullptr;
  float TwoLineHeight = 100.0f;

  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<DrumvanePayCatCounter>(); }

  void SetPayCat(EvalType eval);
  // In use or free: the background and the texts follow.
  void SetInUse(bool active);
  void IncrementNumHits();
  void ResetNumHits();
  int NumHits() const { return _numHits; }

private:
  void UpdateNumHits();

  int _numHits = 0;
  engine::Image* _bg = nullptr;
  float _baseHeight = 0.0f;
};

// The counters' backgrounds by result.
class DrumvanePayCatCounterBgProvider : public engine::Component {
public:
  struct Mapping {
    EvalType Eval = EvalType::None;
    std::shared_ptr<const engine::Sprite> Bg;
  };
  std::vector<Mapping> EvalSpriteMap;

  static DrumvanePayCatCounterBgProvider* Instance() { return instance_; }
  void Awake() override;
  void OnDestroy() override;
  // None, with a log line, without a provider or a mapping.
  static std::shared_ptr<const engine::Sprite> Get(EvalType eval);

private:
  std::map<EvalType, std::shared_ptr<const engine::Sprite>> Map;
  static inline DrumvanePayCatCounterBgProvider* instance_ = nullptr;
};

// The pages of counters: each paying line's result is counted on its own counter; a full set of
// pages gets another copy of the first. Cleared at every deal and bet change.
class DrumvanePayCatPager : public engine::Component {
public:
  engine::SceneObject* Page = nullptr;
  float PagingTime = 3.0f;

  void Start() override;
  void OnDestroy() override;

  void ResetWins();
  void ResetIfDeal(State* state);
  void ShowWin(EvalType eval);
  void StartPaging();
  void StopPaging();
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  // Counts every row of the active paytable, half a second apart, then pages.
  engine::Routine TestPager();
#endif

  int ShowingPage() const { return _showingPage; }
  std::size_t PageCount() const { return _pages.size(); }
  const DrumvanePayCatCounter* CounterFor(EvalType eval) const;

private:
  void AddPage(engine::SceneObject& page);
  void CreateNewPage();
  // Null, logged, when the first page has no counters.
  DrumvanePayCatCounter* GetNextCounter();
  void UpdateShowingPage();
  bool PageHasActiveCounter(int page) const;
  engine::Routine PagingRoutine();

  std::vector<std::vector<DrumvanePayCatCounter*>> _pageCounters;
  std::vector<engine::SceneObject*> _pages;
  std::map<EvalType, DrumvanePayCatCounter*> _map;
  int _showingPage = -1;
  engine::RoutineHandle paging_;
  engine::Subscription betChanged_, stateBegins_;
};
