// The line to the arena service. The game sees records; a host turns them into JSON over HTTP.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rules/record.h"

namespace happo {

struct Request {
  enum class Method { Get, Post, Put };

  Method method = Method::Get;
  std::string path;   // from the service's root, with its query already escaped
  std::string token;  // sent as the bearer, unless empty
  Record body;
};

struct Answer {
  int status = 0;  // HTTP's, or 0 when no answer that could be read arrived in time
  Record record;   // the body's ints, booleans (as 0 and 1) and texts
  std::optional<std::vector<Record>> results;  // the body's "results", if that is a list
};

class Backend {
 public:
  using OnAnswer = std::function<void(const Answer&)>;

  virtual ~Backend() = default;

  // Never blocks. Requests go out one at a time, in order, and each is answered exactly once.
  virtual void Send(Request request, OnAnswer on_answer) = 0;
  // Calls back for the answers that have arrived. The frame loop does this once a frame.
  virtual void Deliver() = 0;
  virtual bool IsReachable() const = 0;

  // The log-in kept between launches, apart from the save. An empty record is no log-in.
  virtual Record LoadLogin() = 0;
  virtual void SaveLogin(const Record& login) = 0;
};

}  // namespace happo
