// Network addresses: where the service listens, and whom a request comes from.
#pragma once

#include <sys/socket.h>

#include <netinet/in.h>

#include <string>
#include <string_view>
#include <vector>

#include "server/http/message.h"

namespace happo {

struct Listener {
  int socket;
  std::string url;  // Reaches it from this machine.
};

// Listens on HOST:PORT or [HOST]:PORT. Port 0 takes any free one.
Listener Listen(const std::string& address);

std::string HostOf(const sockaddr* address);

// Networks written `203.0.113.0/24`, `2001:db8::/32`, or one address alone.
class Networks {
 public:
  Networks() = default;
  // Throws std::invalid_argument on anything else.
  explicit Networks(const std::vector<std::string>& texts);

  bool Hold(std::string_view address) const;

 private:
  struct Network {
    in6_addr start;  // An IPv4 network as IPv6 maps it.
    int bits;
  };
  std::vector<Network> networks_;
};

// What a client is throttled and logged by: its IPv4 address, or its IPv6 /64 network. That is the
// peer, unless the peer is one of `proxies`: then the last entry of X-Forwarded-For, which that
// proxy wrote, and so on back through a chain of them. Entries before the first that is not a
// proxy were written by the client, and are never believed.
std::string ClientOf(const HttpRequest& request, const Networks& proxies);

}  // namespace happo
