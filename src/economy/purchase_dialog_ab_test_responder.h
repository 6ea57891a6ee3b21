#pragma once

#include <memory>
#include <string>

#include "services/telemetry/ab_test_responder.h"

namespace engine {
class LayoutGroup;
class Prefab;
class SceneObject;
class Text;
}  // namespace engine

// On the store dialog: the test group gets the responder's package cells and buttons in place of
// the dialog's; the default group gets the value text in the button row.
class PurchaseDialogABTestResponder : public ABTestResponder {
public:
  struct SceneValues {
    std::shared_ptr<engine::Prefab> cellTemplate;
    engine::SceneObject* videoButton = nullptr;
    engine::SceneObject* bonusButton = nullptr;
    engine::LayoutGroup* buttonLayoutGroup = nullptr;
    engine::Text* valueText = nullptr;
  };

  PurchaseDialogABTestResponder(std::string testName, std::string testGroupName, SceneValues values);

  std::shared_ptr<engine::Prefab> cellTemplate;
  engine::SceneObject* videoButton = nullptr;
  engine::SceneObject* bonusButton = nullptr;
  engine::LayoutGroup* buttonLayoutGroup = nullptr;
  engine::Text* valueText = nullptr;

  // Runs before the dialog's first build, so its cells come from the responder's template.
  void SetTestGroup() override;
  void SetDefaultGroup() override;
};
