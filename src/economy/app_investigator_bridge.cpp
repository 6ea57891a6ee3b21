#include "economy/app_investigator_bridge.h"

namespace {

AppInvestigatorBridge::PackageQuery& Query() {
  static AppInvestigatorBridge::PackageQuery query;
  return query;
}

}  // namespace

void AppInvestigatorBridge::Awake() { instance_ = this; }

void AppInvestigatorBridge::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

bool AppInvestigatorBridge::IsPackageInstalled(const std::string& packageId) {
  return Query() ? Query()(packageId) : false;
}

void AppInvestigatorBridge::SetPackageQuery(PackageQuery query) { Query() = std::move(query); }

void AppInvestigatorBridge::ResetForTests() {
  instance_ = nullptr;
  Query() = nullptr;
}
