/*
 * Drives the dependency check by hand and watches when queued callbacks run. AnsweredLater gives
 * the answer on a worker thread, and Step then lets the main thread handle it, so each test can
 * look at the state between the two. Recorder notes the thread and the status at the moment of
 * each run.
 */
#include "services/telemetry/firebase_controller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/engine_test_fixture.h"
#include "platform/remote_services_platform.h"
#include "services/telemetry/remote_config_manager.h"

namespace {

using platform::DependencyStatus;

// A platform whose check the test answers, from a thread of its own.
class AnsweredLater : public platform::RemoteServicesPlatform {
public:
  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override { return source.GetTask(); }
  void AnswerFromWorker(DependencyStatus status) {
    // Joined before returning, so the result is set when the test goes on and no timing is
    // involved.
    std::thread([this, status] { source.SetResult(status); }).join();
  }
  engine::TaskCompletionSource<DependencyStatus> source;
};

class FirebaseControllerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    // Comes before SetCurrent below, because this reset also resets the platform.
    FirebaseController::ResetForTests();
    RemoteConfigManager::ResetForTests();
    auto installed = std::make_unique<AnsweredLater>();
    // Taken before the move gives ownership away, since the tests still need the object to answer
    // the check.
    platform = installed.get();
    platform::RemoteServicesPlatform::SetCurrent(std::move(installed));
    // SetUp runs on the test's own thread, which stands for the main thread when Recorder compares
    // ids.
    mainThread = std::this_thread::get_id();
  }
  void TearDown() override {
    FirebaseController::ResetForTests();
    RemoteConfigManager::ResetForTests();
    engine::EngineTest::TearDown();
  }
  // A callback that notes whether it ran on the main thread and what the status was then.
  std::function<void()> Recorder() {
    return [this] { runs.push_back({std::this_thread::get_id() == mainThread, FirebaseController::GetStatus()}); };
  }

  struct Run {
    bool onMainThread;
    FirebaseController::Status status;
  };
  AnsweredLater* platform = nullptr;
  std::thread::id mainThread;
  std::vector<Run> runs;
};

TEST_F(FirebaseControllerTest, QueuedCallbacksRunOnTheMainThreadOnceTheCheckSucceeds) {
  // One callback is queued while Idle and the next while Initialising, so both states before the
  // answer are covered.
  FirebaseController::CallWhenFireBaseAvailable(Recorder());
  FirebaseController::Init();
  FirebaseController::CallWhenFireBaseAvailable(Recorder());
  EXPECT_EQ(FirebaseController::GetStatus(), FirebaseController::Status::Initialising);

  platform->AnswerFromWorker(DependencyStatus::Available);
  // The worker has answered, but the callbacks must wait for the main thread's next step.
  EXPECT_TRUE(runs.empty());
  Step();
  ASSERT_EQ(runs.size(), 2u);
  for (const Run& run : runs) {
    EXPECT_TRUE(run.onMainThread);
    EXPECT_EQ(run.status, FirebaseController::Status::Available);
  }

  // Once available a callback runs at once and is not kept.
  FirebaseController::CallWhenFireBaseAvailable(Recorder());
  EXPECT_EQ(runs.size(), 3u);
  Step();
  // Still three after another step: the direct call left nothing in the queue to run again.
  EXPECT_EQ(runs.size(), 3u);
}

TEST_F(FirebaseControllerTest, AFailedCheckDropsTheQueueAndEndsTheRemoteConfigWait) {
  FirebaseController::CallWhenFireBaseAvailable(Recorder());
  FirebaseController::Init();
  platform->AnswerFromWorker(DependencyStatus::UnavailableMissing);
  Step();
  EXPECT_EQ(FirebaseController::GetStatus(), FirebaseController::Status::NotAvailable);
  // The predicate is called directly, which shows that the remote-config wait is over without
  // running a coroutine.
  EXPECT_TRUE(RemoteConfigManager::WaitUntilReady().pred());

  // Queued after the failure, this callback has no successful check to release it, and three more
  // steps leave runs empty.
  FirebaseController::CallWhenFireBaseAvailable(Recorder());
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_TRUE(runs.empty());
}

TEST_F(FirebaseControllerTest, AnAnswerAfterGivingUpChangesNothing) {
  FirebaseController::CallWhenFireBaseAvailable(Recorder());
  FirebaseController::Init();
  // Gives up before the worker answers, so OnChecked finds NotAvailable instead of Initialising
  // and returns without running the queued callback.
  FirebaseController::MarkNotAvailable("no answer in time");
  platform->AnswerFromWorker(DependencyStatus::Available);
  Step();
  EXPECT_EQ(FirebaseController::GetStatus(), FirebaseController::Status::NotAvailable);
  EXPECT_TRUE(runs.empty());
}

}  // namespace
