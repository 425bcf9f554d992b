// Every route, with who may call it and what kind of work it is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "server/routes/call.h"

namespace happo {

enum class Caller {
  Anyone,
  Game,    // Has the application key, where one is set.
  Player,  // The same, and is logged in.
};

enum class Work { Read, Write, Hash, Mail };

struct Route {
  std::string_view method;
  std::string_view path;  // A final `*` stands for any rest.
  Caller caller;
  Work work;
  HttpResponse (*answer)(const Call&);
  // For work that queues: a first look, costing no write and no wait for that work, that refuses
  // what it can at once and ranks the rest among their queue (lower first).
  std::int64_t (*rank)(const Call&) = nullptr;
  // For reads that many ask at once: answers calls that share one connection together, in fewer
  // round trips, as `answer` would one by one. A call that it leaves without an answer is given
  // to `answer`.
  void (*answer_together)(std::span<const Call>, std::span<std::optional<HttpResponse>>) = nullptr;
};

// Null when there is none. HEAD is answered as GET.
const Route* FindRoute(const HttpRequest& request);
bool IsRoutedPath(std::string_view path);

}  // namespace happo
