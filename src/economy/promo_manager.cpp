#include "economy/promo_manager.h"

#include "shell/log_manager.h"

void PromoManager::ShowValidPromos() {
  ++showRequests_;
  LogManager::Log("No promotions to show");
}
