#pragma once

#include "engine/event.h"
#include "services/telemetry/ab_test_responder.h"

class IAPPackageTableCell;

// On a store package cell: in the test group every "BONUS" of the cell's bonus text reads
// "FREE", again at each fill of the cell.
class IAPPackageTableCellABTestResponder : public ABTestResponder {
public:
  using ABTestResponder::ABTestResponder;

  void OnEnable() override;
  void OnDisable() override;
  // The change is made at each fill instead.
  void SetTestGroup() override {}

private:
  void OnSetData();

  IAPPackageTableCell* cell_ = nullptr;
  engine::Subscription setData_;
};
