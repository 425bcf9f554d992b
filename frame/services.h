// What a scene gives each of its screens.
#pragma once

namespace happo {

class BGM;
class DB;
class Engine;
class Node;
class Random;
class SE;
class Setting;
class Store;
class UserData;

struct Services {
  // These live as long as the process.
  Engine& engine;
  Store& store;
  Random& random;
  DB& db;
  UserData& userData;

  // These are the scene's own.
  SE& se;
  BGM& bgm;
  Setting& setting;
  Node& pop_ups;  // over the screens; the pop-up opened last is in front, a video as well
  Node& front;    // over the pop-ups: the tutorial, loading covers
};

}  // namespace happo
