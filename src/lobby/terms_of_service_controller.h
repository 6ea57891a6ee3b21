#pragma once

// The terms-of-service flow. Its dialogs have no templates yet: opening it is logged and counted.
class TermsOfServiceController {
public:
  static void OpenTermsOfServiceDialog(bool enableAcceptButton);
  static int OpenCount();
  static void ResetForTests();
};
