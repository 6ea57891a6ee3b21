/*
 * Hands the evaluation, under a multi-line or plain label, to the hand's indicator, and does
 * nothing in an active bonus or without an indicator; the win passed is 0 when no hand is set.
 */
#include "poker/games/reels/glm_hand_interface.h"

#include "poker/core/eval_labels.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/round/hand.h"
#include "poker/round/hand_indicator.h"

void GLMHandInterface::ShowEvaluation(EvalType eval) {
  if (GLMSpinBonusManager::BonusActive() || !handIndicator) return;
  const std::string label = MultiLineHandIndicatorEval ? EvalLabels::GetMultiLineHandLabel(eval, false)
                                                       : EvalLabels::GetHandLabel(eval, false);
  handIndicator->Show(label, Hand ? Hand->Win() : 0, eval, 1);
}
