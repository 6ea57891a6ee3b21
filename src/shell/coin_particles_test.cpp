/*
 * Exercises the coin shower's static calls and the pull that draws particles to the masthead's
 * wheel counter. Time advances only through Frames, so emission, ageing and arrival can be checked
 * at chosen moments. The fixture clears the static instances before and after each test, because
 * they would otherwise carry over into the next one.
 */
#include <gtest/gtest.h>

#include "engine/particle_system.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/ui_test_fixture.h"
#include "lobby/masthead_controller.h"
#include "lobby/particle_system_start_end.h"
#include "shell/coin_shower.h"
#include "shell/credit_counter.h"

namespace {

using engine::ParticleSystem;
using engine::SceneObject;

class CoinParticlesTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    CoinShower::ResetForTests();
    MastheadController::ResetInstance();
    canvas_ = &MakeCanvas();
  }
  void TearDown() override {
    CoinShower::ResetForTests();
    MastheadController::ResetInstance();
    UiTest::TearDown();
  }
  ParticleSystem& Shower() {
    SceneObject& object = Panel(*canvas_, "Shower", {500, 400, 10, 10});
    auto& particles = object.AddComponent<ParticleSystem>();
    // Emission time and coin life differ on purpose in value, 2 s against 1.5 s, so a check of
    // duration() shows which of them it returns.
    particles.duration = 2;
    particles.rateOverTime = 60;
    particles.startLifetime = 1.5f;
    object.AddComponent<CoinShower>().showerParticles = &particles;
    return particles;
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(CoinParticlesTest, PlayOneShotWithoutAShowerDoesNothing) {
  CoinShower::PlayOneShot();
  CoinShower::Stop();
  EXPECT_EQ(CoinShower::duration(), 0);
  Panel(*canvas_, "Empty", {0, 0, 1, 1}).AddComponent<CoinShower>();
  CoinShower::PlayOneShot();  // a shower without particles
  EXPECT_NE(CoinShower::Instance(), nullptr);
}

TEST_F(CoinParticlesTest, PlayOneShotRestartsAPlayingShower) {
  ParticleSystem& particles = Shower();
  EXPECT_FLOAT_EQ(CoinShower::duration(), 1.5f);
  CoinShower::PlayOneShot();
  // Sixty frames make one second: at 60 coins a second that is 60 coins, none yet older than the
  // 1.5 s life.
  Frames(60);
  ASSERT_TRUE(particles.IsEmitting());
  EXPECT_NEAR(particles.ElapsedTime(), 1.0f, 0.01f);
  EXPECT_EQ(particles.ParticleCount(), 60);

  CoinShower::PlayOneShot();
  EXPECT_EQ(particles.ElapsedTime(), 0);
  EXPECT_EQ(particles.ParticleCount(), 0);
  // By now 150 frames, or 2.5 s, have passed since the first start, but just 1.5 s since the
  // second.
  Frames(90);  // a whole new 2 s emission: it would have ended by now without the restart
  EXPECT_TRUE(particles.IsEmitting());

  CoinShower::Stop();
  EXPECT_FALSE(particles.IsEmitting());
  EXPECT_GT(particles.ParticleCount(), 0);  // the coins in the air fall on
}

TEST_F(CoinParticlesTest, TheLastShowerCreatedIsTheInstanceUntilDestroyed) {
  Shower();
  CoinShower* first = CoinShower::Instance();
  SceneObject& second = Panel(*canvas_, "Second", {0, 0, 1, 1});
  second.AddComponent<CoinShower>();
  EXPECT_NE(CoinShower::Instance(), first);
  second.Destroy();
  // The frame lets the destruction take effect. The first shower still exists but does not become
  // the instance again.
  Frames(1);
  EXPECT_EQ(CoinShower::Instance(), nullptr);
}

TEST_F(CoinParticlesTest, ParticlesFlyIntoTheWheelCounterAndVanishOnArrival) {
  SceneObject& bar = Panel(*canvas_, "Masthead", {0, 450, 1000, 50});
  auto& masthead = bar.AddComponent<MastheadController>();
  SceneObject& counterObject = Panel(bar, "WheelCounter", {795, 20, 10, 10});
  // The counter is set before the pull is added below, because the test expects the pull to have
  // its target straight after AddComponent.
  masthead.wheelCreditCounter = &counterObject.AddComponent<CreditCounter>();
  Frames(1);  // laid out
  const engine::Vector3 goal = counterObject.Rect()->Position();

  SceneObject& emitter = Panel(*canvas_, "Emitter", {100, 100, 10, 10});
  auto& particles = emitter.AddComponent<ParticleSystem>();
  particles.startSpeed = 6000;  // the pull's pace, in canvas pixels
  particles.startLifetime = 2;
  auto& pull = emitter.AddComponent<ParticleSystemStartEnd>();
  EXPECT_EQ(pull.target, counterObject.Rect());
  EXPECT_GE(pull.particles.capacity(), 1000u);

  particles.Emit(2);
  std::vector<ParticleSystem::Particle> live;
  particles.GetParticles(live);
  for (auto& particle : live) particle.velocity = {};  // only the pull moves them
  // Half a pixel from the goal is far less than the 100 pixels that a pace of 6000 a second covers
  // in one frame.
  live[1].position = goal + engine::Vector3{0, -0.5f, 0};  // arrives within this frame
  particles.SetParticles(live, 2);
  const float before = goal.y - live[0].position.y;
  Frames(1);
  // This refills the list with the survivors, so live[0] is now the far particle, whose earlier
  // height gap is in before.
  ASSERT_EQ(particles.GetParticles(live), 1);
  EXPECT_LT(goal.y - live[0].position.y, before);

  // The far one gets there too, long before its life would run out, without flying past.
  for (int frame = 0; frame < 60 && particles.ParticleCount() > 0; ++frame) Frames(1);
  // The loop allows about one second, half the particles' 2 s life, so an empty system means
  // arrival and not old age.
  EXPECT_EQ(particles.ParticleCount(), 0);
}

}  // namespace
