/*
 * Alters the PurchaseDialog on its own scene object according to the A/B group. The test group
 * overwrites the dialog's own pointers, so later calls such as CheckRating act on the replacement
 * buttons, and cells are made from the new template. The default group only moves the value text.
 * A scene value left null keeps the matching part unchanged.
 */
#include "economy/purchase_dialog_ab_test_responder.h"

#include <utility>

#include "economy/purchase_dialog.h"
#include "engine/layout_group.h"
#include "engine/scene_object.h"
#include "engine/text.h"

namespace {

constexpr int kValueTextIndex = 3;

// The replacement shows exactly when the object it replaces was showing. Enabling the responder
// again finds its own object in place and leaves it alone.
void Replace(engine::SceneObject*& current, engine::SceneObject* replacement) {
  if (!replacement || replacement == current) return;
  // The old object's state has to be read before it is hidden below. With no old object the
  // replacement starts hidden.
  replacement->SetActive(current && current->ActiveInHierarchy());
  if (current) current->SetActive(false);
  current = replacement;
}

}  // namespace

PurchaseDialogABTestResponder::PurchaseDialogABTestResponder(std::string testName, std::string testGroupName,
                                                             SceneValues values)
    : ABTestResponder(std::move(testName), std::move(testGroupName)),
      cellTemplate(std::move(values.cellTemplate)),
      videoButton(values.videoButton),
      bonusButton(values.bonusButton),
      buttonLayoutGroup(values.buttonLayoutGroup),
      valueText(values.valueText) {}

void PurchaseDialogABTestResponder::SetTestGroup() {
  auto* dialog = GetComponent<PurchaseDialog>();
  if (!dialog) return;
  if (cellTemplate) dialog->cellTemplate = cellTemplate;
  Replace(dialog->videoButton, videoButton);
  Replace(dialog->bonusButton, bonusButton);
}

void PurchaseDialogABTestResponder::SetDefaultGroup() {
  if (valueText && buttonLayoutGroup) valueText->Object().SetParent(&buttonLayoutGroup->Object(), kValueTextIndex);
}
