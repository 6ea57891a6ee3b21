#include "services/telemetry/track.h"

#include "engine/stored_settings.h"

int Track::GetUserCohort() {
  if (!engine::StoredSettings::HasKey(UserCohortKey)) {
    engine::StoredSettings::SetInt(UserCohortKey, 1);
    engine::StoredSettings::Save();
  }
  return engine::StoredSettings::GetInt(UserCohortKey, 1);
}
