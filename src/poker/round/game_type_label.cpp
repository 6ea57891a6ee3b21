/*
 * Writes the family name of each game-type change into the text component found in Awake,
 * listening only between OnEnable and OnDisable; without a text component the change is ignored.
 */
#include "poker/round/game_type_label.h"

#include "engine/text.h"
#include "poker/core/paytable_controller.h"

void GameTypeLabel::Awake() { label = GetComponent<engine::Text>(); }

void GameTypeLabel::OnEnable() {
  gameTypeChanged_ = PaytableController::onGameTypeChanged.Subscribe(
      [this](Paytable::FamilyType familyType) { OnGameTypeChanged(familyType); });
}

void GameTypeLabel::OnDisable() { gameTypeChanged_.Reset(); }

void GameTypeLabel::OnGameTypeChanged(Paytable::FamilyType familyType) {
  if (label) label->SetText(Paytable::GetFamilyTypeString(familyType));
}
