/*
 * Fills the optional labels with a hand's category and win, then switches the container on, so the
 * texts are in place before they are seen.
 */
#include "poker/round/hand_indicator.h"

#include <fmt/format.h>

#include "engine/scene_object.h"
#include "engine/text.h"

void HandIndicator::Show(const std::string& label, std::int32_t win, EvalType /*evalType*/,
                         std::int32_t multiplier) {
  if (evalLabel) evalLabel->SetText(label);
  if (winLabel)
    winLabel->SetText(multiplier > 1 && showMultiplierMaths ? GetMultipliedWinText(win, multiplier)
                                                            : std::to_string(win));
  if (container) container->SetActive(true);
}

void HandIndicator::Hide() {
  if (container && container->ActiveSelf()) container->SetActive(false);
}

std::string HandIndicator::GetMultipliedWinText(std::int32_t win, std::int32_t multiplier) {
  // Called directly with 0 there is no base to divide out, so the win stands alone; Show passes
  // only multipliers above 1.
  if (multiplier == 0) return std::to_string(win);
  return fmt::format("{0} x {1} = {2}", multiplier, win / multiplier, win);
}
