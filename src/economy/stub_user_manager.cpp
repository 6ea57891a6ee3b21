/*
 * Creates stub players for a pot and, in each frame, hands the frame's time to the pots, which
 * tick their own stubs.
 */
#include "economy/stub_user_manager.h"

#include "economy/progressive_manager.h"
#include "engine/random.h"
#include "engine/time.h"

std::deque<StubUser> StubUserManager::InitialiseStubGroup(ProgressivePot& pot) {
  std::deque<StubUser> group;
  const int count = engine::Random::Range(1, 4);
  for (int i = 0; i < count; ++i) group.push_back(CreateStubUser(pot));
  return group;
}

StubUser StubUserManager::CreateStubUser(ProgressivePot& pot) { return StubUser(pot, MinPlayFrequency, MaxPlayFrequency); }

void StubUserManager::OnDestroy() {
  // An instance that has been replaced must not clear the pointer to its successor.
  if (instance_ == this) instance_ = nullptr;
}

void StubUserManager::Update() {
  const float dt = engine::Time::DeltaTime();
  for (const auto& pot : ProgressiveManager::Pots()) pot->TickStubs(dt);
}
