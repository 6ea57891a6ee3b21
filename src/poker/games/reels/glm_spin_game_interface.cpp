/*
 * Switches the panel's plus icon, and does nothing when no image is assigned.
 */
#include "poker/games/reels/glm_spin_game_interface.h"

#include "engine/image.h"

void GLMSpinGameInterface::EnablePlusIcon(bool state) {
  if (plusImage) plusImage->SetEnabled(state);
}
