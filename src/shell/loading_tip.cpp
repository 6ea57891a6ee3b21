/*
 * Draws a random tip on tablets and blanks the line otherwise, whenever enabled or asked.
 */
#include "shell/loading_tip.h"

#include "engine/random.h"
#include "engine/text.h"
#include "shell/aspect_ratio_detector.h"

bool LoadingTip::IsSixteenByNineAspectRatio() { return !AspectRatioDetector::IsTablet(); }

void LoadingTip::ChangeTip() {
  if (!tip) return;
  if (IsSixteenByNineAspectRatio() || tips.empty()) {
    tip->SetText("");
    return;
  }
  tip->SetText(tips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))]);
}

void LoadingTip::OnEnable() {
  ChangeTip();
  // Must follow ChangeTip, which would otherwise fill the line again.
  if (!displayInInitScene && tip) tip->SetText("");
}
