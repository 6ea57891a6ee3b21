/*
 * Runs a particle system on a UI panel and checks its counts and state after a number of frames.
 * MakeSystem sets the rate, lifetime and duration that the expected numbers come from. The rest
 * covers the cap, reading and writing particles back, disabling, and the UI component that draws
 * the system.
 */
#include "engine/particle_system.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/ui_particle_system.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public UiTest {
protected:
  ParticleSystem& MakeSystem() {
    SceneObject& canvas = MakeCanvas();
    SceneObject& emitter = Panel(canvas, "Emitter", {100, 200, 10, 10});
    auto& system = emitter.AddComponent<ParticleSystem>();
    system.duration = 1;
    system.rateOverTime = 30;
    system.startLifetime = 0.5f;
    system.startSpeed = 60;
    return system;
  }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationThenFadesOut) {
  ParticleSystem& system = MakeSystem();
  system.Play();
  Frames(30);  // half a second: 15 particles born, none old enough to die
  EXPECT_EQ(system.ParticleCount(), 15);
  EXPECT_TRUE(system.IsEmitting());
  // Frame 61 in all, one past the full second, so rounding in the summed time cannot leave the
  // system still emitting.
  Frames(31);
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying());  // the last ones are still alive
  // 31 frames outlast the half-second lifetime, so even the last particle born has expired.
  Frames(31);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingEmitsPastItsDurationUpToTheCap) {
  ParticleSystem& system = MakeSystem();
  system.loop = true;
  // Long enough that none dies during the test, so the count can only rise until it meets the cap.
  system.startLifetime = 100;
  system.maxParticles = 40;
  system.Play();
  // Three seconds at 30 per second would give 90 particles; the cap holds them at 40.
  Frames(180);
  EXPECT_TRUE(system.IsEmitting());
  EXPECT_EQ(system.ParticleCount(), 40);
}

TEST_F(ParticleSystemTest, ParticlesCanBeReadChangedAndWrittenBack) {
  ParticleSystem& system = MakeSystem();
  // Emit works without Play, and no frame runs afterwards, so the particles have neither moved nor
  // aged.
  system.Emit(3);
  std::vector<ParticleSystem::Particle> particles;
  ASSERT_EQ(system.GetParticles(particles), 3);
  // Born at the emitter's world position (its pivot, here the lower left) with their full lifetime.
  EXPECT_EQ(particles[0].position, (Vector3{100, 200, 0}));
  EXPECT_FLOAT_EQ(particles[0].remainingLifetime, 0.5f);

  particles[0].position = {1, 2, 0};
  particles[1].remainingLifetime = -0.1f;  // removed as it is written back
  particles.push_back(particles[2]);       // beyond count: ignored
  system.SetParticles(particles, 3);
  std::vector<ParticleSystem::Particle> back;
  // Of the three records taken, the one with negative lifetime is gone, leaving the first and
  // third.
  ASSERT_EQ(system.GetParticles(back), 2);
  EXPECT_EQ(back[0].position, (Vector3{1, 2, 0}));

  // A count beyond the buffer takes the buffer.
  system.SetParticles(particles, 99);
  // The buffer holds four records, and the expired one is dropped again.
  EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, DisablingClearsAndStops) {
  ParticleSystem& system = MakeSystem();
  system.Play();
  Frames(10);
  ASSERT_GT(system.ParticleCount(), 0);
  // Disabling reaches OnDisable, which stops with clear, so no particles are left to fade out.
  system.SetEnabled(false);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, UiComponentDrawsTheSystemOnItsObjectAndTakesNoHits) {
  ParticleSystem& system = MakeSystem();
  auto& ui = system.Object().AddComponent<UiParticleSystem>();
  EXPECT_EQ(ui.System(), &system);
  EXPECT_FALSE(ui.raycastTarget);
  // A child without a system of its own gets none, even though its parent has one.
  SceneObject& bare = AddUiChild(system.Object(), "Bare");
  EXPECT_EQ(bare.AddComponent<UiParticleSystem>().System(), nullptr);
}

}  // namespace
}  // namespace engine
