/*
 * Runs each frame in a fixed order: input, routines, network answers, a pending scene load, then
 * cleanup and the save. LoadScene only notes a name, so the old scene outlives the callback that
 * asked for the change. An answer reaches its callback only while the scene that sent the request
 * is still there.
 */
#include "platform/engine.h"

#include "platform/rules/strings.h"
#include "platform/theme.h"

namespace happo {
namespace {

// After a stall the game goes on from where it was, rather than racing to catch up.
constexpr double LongestFrame = 0.25;

}  // namespace

Engine::Engine(const Host& host, std::uint32_t seed)
    : host_(host),
      random_(seed),
      stage_(host.typeface, host.pictures),
      gestures_(stage_, host.keyboard),
      scene_layer_(stage_.root().Box(theme::Sky).Stack()),
      save_(host.storage, stage_.root()) {}

void Engine::Frame(double seconds) {
  // Takes the whole queue out first, so an event posted during handling waits for the next frame.
  for (const InputEvent& event : std::exchange(input_, {})) {
    if (pending_scene_.empty()) gestures_.Handle(event);
  }
  stage_.scheduler().Advance(std::min(seconds, LongestFrame));
  host_.backend.Deliver();
  if (!pending_scene_.empty()) LoadPendingScene();
  gestures_.Update();
  stage_.FreeDiscarded();
  save_.EndFrame();
}

double Engine::Rest() const {
  if (!input_.empty() || !pending_scene_.empty()) return 0;
  return std::min(stage_.scheduler().UntilDue(), LongestFrame);
}

bool Engine::Draw() {
  if (drawn_version_ == stage_.version()) return false;
  DrawList list = stage_.Draw();
  drawn_version_ = stage_.version();
  if (list == drawing_) return false;
  drawing_ = std::move(list);
  return true;
}

void Engine::AddScene(std::string name, SceneMaker make) {
  makers_.emplace(std::move(name), std::move(make));
}

void Engine::LoadScene(std::string_view name) {
  if (makers_.contains(name)) {
    pending_scene_ = name;
  } else {
    host_.system.Log(Cat("There is no scene named ", name));
  }
}

void Engine::LoadPendingScene() {
  // Ends the edit and the touch while the old scene's widgets still exist.
  gestures_.Handle(TextFinished{});
  gestures_.Handle(PointerCancel{});
  gestures_.on_any_tap = nullptr;
  scene_.reset();
  scene_layer_.Clear();
  stage_.FreeDiscarded();

  // Clears the name before the maker runs, so that a LoadScene from within it is kept for the next
  // frame.
  scene_name_ = std::exchange(pending_scene_, {});
  ++scenes_loaded_;
  // Replacing the token silences answers meant for the old scene. It comes before the maker, so
  // that requests sent while building belong to the new scene.
  scene_lifetime_ = std::make_shared<bool>();
  scene_ = makers_.at(scene_name_)(scene_layer_.Stack());
}

void Engine::Send(Request request, Backend::OnAnswer on_answer) {
  host_.backend.Send(std::move(request), [scene = std::weak_ptr{scene_lifetime_},
                                          callback = std::move(on_answer)](const Answer& answer) {
    if (callback && !scene.expired()) callback(answer);
  });
}

}  // namespace happo
