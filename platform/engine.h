// The frame loop, and what lives as long as the process: the store, the dice and the stage.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gestures.h"
#include "platform/host.h"
#include "platform/rules/random.h"
#include "platform/save_keeper.h"
#include "platform/stage.h"

namespace happo {

// One screenful of the game. A scene builds its widgets under `root` when it is made, and
// everything in it ends together when the next scene is loaded.
class Scene {
 public:
  virtual ~Scene() = default;
};

class Engine {
 public:
  using SceneMaker = std::function<std::unique_ptr<Scene>(Node& root)>;

  Engine(const Host& host, std::uint32_t seed);

  // For the host.

  void Resize(const Canvas& canvas) { stage_.Resize(canvas); }
  // Queues an event for the next frame.
  void Post(InputEvent event) { input_.push_back(std::move(event)); }
  // Moves the game on by `seconds`: input, fixed steps, updates, routines, network answers,
  // a pending scene load and the store's commit.
  void Frame(double seconds);
  // How long the host may wait for input before a frame has anything to do. It is never longer
  // than the longest frame, so that the game's time keeps up with the clock's.
  double Rest() const;
  // Brings drawing() up to date, and says whether it differs from the last call's.
  bool Draw();
  const DrawList& drawing() const { return drawing_; }
  // Commits the store now: the game is quitting or going to the background.
  void Suspend() { save_.Commit(); }

  // For the game.

  void AddScene(std::string name, SceneMaker make);
  // Replaces the scene at the end of this frame. An unknown name leaves the current one in place.
  void LoadScene(std::string_view name);
  const std::string& scene_name() const { return scene_name_; }
  // The scene as it is, and how many have been loaded, which tells a new one of the same name.
  Scene* scene() const { return scene_.get(); }
  int scenes_loaded() const { return scenes_loaded_; }
  // Sends a request to the backend. Its answer is dropped if this scene has ended by then.
  void Send(Request request, Backend::OnAnswer on_answer = {});

  // Until this scene ends, calls back for every tap on any widget.
  void OnAnyTap(std::function<void()> call) { gestures_.on_any_tap = std::move(call); }

  const Host& host() const { return host_; }
  Store& store() { return save_.store(); }
  Random& random() { return random_; }
  Stage& stage() { return stage_; }

 private:
  void LoadPendingScene();

  Host host_;
  Random random_;
  Stage stage_;
  Gestures gestures_;
  Node& scene_layer_;
  SaveKeeper save_;
  std::vector<InputEvent> input_;
  DrawList drawing_;
  unsigned drawn_version_ = 0;

  std::map<std::string, SceneMaker, std::less<>> makers_;
  std::string scene_name_, pending_scene_;
  int scenes_loaded_ = 0;
  std::shared_ptr<bool> scene_lifetime_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace happo
