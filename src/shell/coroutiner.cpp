/*
 * Runs routines on objects made for the purpose, so they depend on no caller's object.
 * StartCoroutine makes a host with a CoroutinerInstance and shares one Response with it; the
 * wrapper routine then marks that Response complete and destroys the host. UtilityInstance instead
 * keeps one object, reached through a weak handle, for callbacks at the end of a frame.
 */
#include "shell/coroutiner.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

std::shared_ptr<Coroutiner::Response> Coroutiner::StartCoroutine(engine::Routine routine) {
  engine::SceneObject& host = engine::Engine::Instance().Scenes().ActiveScene().CreateObject("Coroutiner");
  auto& instance = host.AddComponent<CoroutinerInstance>();
  auto response = std::make_shared<Response>();
  response->routineHandler = host.Handle();
  // Stored before the routine starts, because DestroyWhenComplete reports through this field.
  instance.response = response;
  // The handle belongs to the wrapper, so it also spans the extra frame and the clean-up.
  response->routine = instance.StartRoutine(instance.DestroyWhenComplete(std::move(routine)));
  return response;
}

void CoroutinerInstance::Awake() { Object().DontDestroyOnLoad(); }

engine::Routine CoroutinerInstance::DestroyWhenComplete(engine::Routine routine) {
  co_await std::move(routine);
  co_await engine::NextFrame();
  // The flag is set before the host is destroyed, while this component is still there to do it.
  if (response) response->isComplete = true;
  Object().Destroy();
}

void CoroutinerInstance::ProcessWork(engine::Routine routine, std::shared_ptr<Coroutiner::Response> work) {
  response = std::move(work);
  response->routineHandler = Object().Handle();
  response->routine = StartRoutine(DestroyWhenComplete(std::move(routine)));
}

UtilityInstance& UtilityInstance::Instance() {
  if (auto* live = static_cast<UtilityInstance*>(instance_.Get())) return *live;
  engine::SceneObject& host = engine::Engine::Instance().Scenes().ActiveScene().CreateObject("UtilityInstance");
  auto& instance = host.AddComponent<UtilityInstance>();
  // Only this line fills the weak handle, which makes the static_cast above valid.
  instance_ = instance.Handle();
  return instance;
}

void UtilityInstance::Utility_WaitForEndOfFrame(std::function<void()> callback) {
  UtilityInstance& instance = Instance();
  instance.StartRoutine(instance.WaitForEndOfFrame(std::move(callback)));
}

engine::Routine UtilityInstance::WaitForEndOfFrame(std::function<void()> callback) {
  co_await engine::EndOfFrame();
  // The default argument is an empty function, and calling one would throw.
  if (callback) callback();
}
