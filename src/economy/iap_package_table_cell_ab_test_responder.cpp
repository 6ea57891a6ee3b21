/*
 * Rewrites a cell's bonus text each time the cell reports new data, between enable and disable.
 */
#include "economy/iap_package_table_cell_ab_test_responder.h"

#include <string>
#include <string_view>

#include "economy/purchase_dialog.h"
#include "engine/text.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched word
  // is not replaced again. The searched word must not be empty.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void IAPPackageTableCellABTestResponder::OnEnable() {
  cell_ = GetComponent<IAPPackageTableCell>();
  if (!CheckTestAvailability()) return;
  if (cell_) setData_ = cell_->OnSetData.Subscribe([this] { OnSetData(); });
}

void IAPPackageTableCellABTestResponder::OnDisable() { setData_ = {}; }

void IAPPackageTableCellABTestResponder::OnSetData() {
  // The group is checked at each fill, not when subscribing.
  if (ResultType != TestResultType::Test || !cell_ || !cell_->bonusText) return;
  cell_->bonusText->SetText(ReplaceAll(cell_->bonusText->text, "BONUS", "FREE"));
}
