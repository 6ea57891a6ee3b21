/*
 * Holds the process-wide share sheet, a recording one at first, so Current has an object to
 * return.
 */
#include "platform/share_sheet.h"

namespace platform {
namespace {

std::shared_ptr<ShareSheet>& Installed() {
  static std::shared_ptr<ShareSheet> sheet = std::make_shared<RecordingShareSheet>();
  return sheet;
}

}  // namespace

ShareSheet& ShareSheet::Current() { return *Installed(); }

void ShareSheet::Install(std::shared_ptr<ShareSheet> sheet) {
  // A null sheet is ignored and the present one stays.
  if (sheet) Installed() = std::move(sheet);
}

void ShareSheet::ResetForTests() { Installed() = std::make_shared<RecordingShareSheet>(); }

}  // namespace platform
