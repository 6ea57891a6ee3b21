/*
 * Keeps one crash port for the process and builds the native one whenever Current finds the slot
 * empty, so Set with null works like ResetForTests.
 */
#include "platform/forced_crash.h"

#include <cstdlib>

namespace platform {
namespace {

std::unique_ptr<ForcedCrash>& Slot() {
  static std::unique_ptr<ForcedCrash> port;
  return port;
}

}  // namespace

ForcedCrash& ForcedCrash::Current() {
  if (!Slot()) Slot() = std::make_unique<NativeForcedCrash>();
  return *Slot();
}

void ForcedCrash::Set(std::unique_ptr<ForcedCrash> port) { Slot() = std::move(port); }

void ForcedCrash::ResetForTests() { Slot().reset(); }

void NativeForcedCrash::Crash() { std::abort(); }

}  // namespace platform
