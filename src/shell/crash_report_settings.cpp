#include "shell/crash_report_settings.h"

// Stand-in until the crash-reporter port lands.
void CrashReportSettings::Init() {}
void CrashReportSettings::SetCrashReportSettings() {}
void CrashReportSettings::SetGame(Game) {}
void CrashReportSettings::SetDailyBonusWin(std::int32_t, std::int32_t) {}
