/*
 * Tints hand indicators and pay rows from one shared colour table, and pulses an object's width
 * while it is enabled. The table registers itself in Awake, so a lookup made before that logs an
 * error and gets white. The pulse is a chain of short routines whose latest handle is kept, so
 * that disabling can stop it.
 */
#include "poker/games/multihand/glm_colours.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "shell/log_manager.h"

namespace GLMWheel {

GLMColours::~GLMColours() {
  // Another table may have registered since, and its registration must survive this one's end.
  if (instance_ == this) instance_ = nullptr;
}

void GLMColours::Awake() { instance_ = this; }

engine::Color GLMColours::GetColour(EvalType eval) {
  const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  if (!instance_) {
    LogManager::LogError("GLMColors not found.");
    return white;
  }
  for (const ColourPair& pair : instance_->colourPairs) {
    if (std::find(pair.evals.begin(), pair.evals.end(), eval) == pair.evals.end()) continue;
    engine::Color colour = pair.colour;
    colour.a = 1.0f;
    return colour;
  }
  return white;
}

}  // namespace GLMWheel

void GLMHandIndicator::Show(const std::string& label, std::int32_t win, EvalType evalType, std::int32_t multiplier) {
  if (background) background->color = GLMWheel::GLMColours::GetColour(evalType);
  HandIndicator::Show(label, win, evalType, multiplier);
}

void GLMSideCat::Initialise(EvalType eval, bool isProgressiveEval, bool isLeftColumn) {
  SideCat::Initialise(eval, isProgressiveEval, isLeftColumn);
  SetColour(Eval());
}

void GLMSideCat::SetColour(EvalType eval) {
  if (engine::Image* background = Background()) background->color = GLMWheel::GLMColours::GetColour(eval);
}

void GLMPulseAnimation::Awake() { _transformToWarp = Object().Rect(); }

void GLMPulseAnimation::StartWarping() {
  _warpRoutine.Stop();
  _warpRoutine = StartRoutine(Warp(), "Warp");
}

void GLMPulseAnimation::StopWarping() {
  _warpRoutine.Stop();
  _warpRoutine = {};
  // A stop can fall in the 0.8 phase, so full width is restored here.
  if (_transformToWarp) _transformToWarp->SetLocalScale(engine::Vector3::One());
}

int GLMPulseAnimation::ScaleIndex() {
  const int index = _activeScale ? 1 : 0;
  _activeScale = !_activeScale;
  return index;
}

// Each run sets one scale, waits 0.15 s and starts the next, so a full narrow-and-wide pulse takes
// about 0.3 s.
engine::Routine GLMPulseAnimation::Warp() {
  if (_transformToWarp) _transformToWarp->SetLocalScale(WarpScales[ScaleIndex()]);
  co_await engine::Seconds(WaitSequence);
  _warpRoutine = StartRoutine(Warp(), "Warp");
}
