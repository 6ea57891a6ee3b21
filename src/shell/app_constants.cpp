#include "shell/app_constants.h"

namespace {

AppConstants::Configuration& Current() {
  static AppConstants::Configuration configuration;
  return configuration;
}

}  // namespace

int AppConstants::StartingBetDenom() { return Current().startingBetDenom; }

int AppConstants::AppStartingCurrency() { return Current().appStartingCurrency; }

bool AppConstants::FeatureEnabled::DoubleUp() { return Current().doubleUpEnabled; }

bool AppConstants::FeatureEnabled::Progressives() { return Current().progressivesEnabled; }

bool AppConstants::FeatureEnabled::CrossPromo() { return Current().crossPromoEnabled; }

int AppConstants::DefaultGame() { return Current().defaultGame; }

void AppConstants::Configure(const Configuration& configuration) { Current() = configuration; }

void AppConstants::ResetForTests() { Current() = Configuration{}; }
