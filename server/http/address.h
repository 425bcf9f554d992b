// Network addresses: where the service listens, and whom a request comes from.
#pragma once

#include <sys/socket.h>

#include <string>

#include "server/http/message.h"

namespace happo {

struct Listener {
  int socket;
  std::string url;  // Reaches it from this machine.
};

// Listens on HOST:PORT or [HOST]:PORT. Port 0 takes any free one.
Listener Listen(const std::string& address);

std::string HostOf(const sockaddr* address);

// What a client is throttled by: its IPv4 address, or its IPv6 network. Only a proxy on this
// machine is believed about whom it forwards for.
std::string ClientOf(const HttpRequest& request);

}  // namespace happo
