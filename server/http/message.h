// A request and its response, as plain values.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace happo {

enum class HttpStatus : unsigned {
  Ok = 200,
  NoContent = 204,
  NotModified = 304,
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,
  Conflict = 409,
  Gone = 410,
  TooLarge = 413,
  Locked = 423,
  TooManyRequests = 429,
  InternalError = 500,
  Unavailable = 503,
};

class HttpFields {
 public:
  // The last of a name holds: a proxy adds its headers after the client's.
  void Add(std::string name, std::string value) {
    values_.insert_or_assign(std::move(name), std::move(value));
  }

  std::optional<std::string_view> Find(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }

  // Empty when absent.
  std::string_view operator[](std::string_view name) const { return Find(name).value_or(""); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

struct HttpRequest {
  std::string method;
  std::string path;    // Decoded.
  HttpFields query;    // Decoded.
  HttpFields headers;  // By lower-case name.
  std::string body;
  std::string peer;        // The address at the other end of the socket.
  bool too_large = false;  // The body was over the limit, and is not here.
};

struct HttpFile {
  std::unique_ptr<std::FILE, decltype(&std::fclose)> stream{nullptr, std::fclose};
  std::uint64_t size = 0;
};

struct HttpResponse {
  HttpStatus status = HttpStatus::Ok;
  std::vector<std::pair<const char*, std::string>> headers = {};
  std::string body = {};
  HttpFile file = {};  // Sent in place of `body` when it is open.
};

}  // namespace happo
