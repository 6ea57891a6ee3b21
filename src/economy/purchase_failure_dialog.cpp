/*
 * Turns a failure reason into the sentence on the notice: SetReason passes through TextFor to
 * SetText, while a caller with its own wording, such as PurchaseManager for a purchase that could
 * not be saved, uses SetText directly.
 */
#include "economy/purchase_failure_dialog.h"

#include "engine/text.h"

using platform::PurchaseFailureReason;

std::string PurchaseFailureDialog::TextFor(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::ExistingPurchasePending: return "There is already an existing purchase pending.";
    case PurchaseFailureReason::ProductUnavailable: return "This item is currently unavailable.";
    case PurchaseFailureReason::SignatureInvalid: return "Invalid signature.";
    case PurchaseFailureReason::UserCancelled: return "The purchase was cancelled by the user.";
    case PurchaseFailureReason::PaymentDeclined: return "The payment method was declined.";
    case PurchaseFailureReason::DuplicateTransaction:
      return "Unable to process this purchase as it is a duplicate transaction.";
    // Reasons without a case of their own end here, so a value newly added to the enum gets this
    // text until it has its own.
    default: return "Please check your Internet connection and try again.";
  }
}

void PurchaseFailureDialog::SetReason(PurchaseFailureReason reason) { SetText(TextFor(reason)); }

void PurchaseFailureDialog::SetText(const std::string& text) {
  if (descriptionLabel) descriptionLabel->SetText(text);
}
