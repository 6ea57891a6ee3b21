#pragma once

namespace scenes {

// Registers the templates of the store, purchase outcome and VIP dialogs. Main thread only.
void RegisterPurchaseDialogTemplates();

}  // namespace scenes
