#include "server/http/address.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>
#include <stdexcept>
#include <system_error>

#include "server/support/text.h"

namespace happo {
namespace {

std::string Printed(int family, const void* address) {
  char text[INET6_ADDRSTRLEN] = "";
  inet_ntop(family, address, text, sizeof text);
  return text;
}

std::string PrintedV6(const in6_addr& address) {
  return IN6_IS_ADDR_V4MAPPED(&address) ? Printed(AF_INET, &address.s6_addr[12])
                                        : Printed(AF_INET6, &address);
}

std::string UrlOf(int socket) {
  sockaddr_storage storage{};
  socklen_t size = sizeof storage;
  auto* address = reinterpret_cast<sockaddr*>(&storage);
  char port[NI_MAXSERV] = "";
  getsockname(socket, address, &size);
  getnameinfo(address, size, nullptr, 0, port, sizeof port, NI_NUMERICSERV);

  std::string host = HostOf(address);
  if (host == "0.0.0.0" || host == "::") host = "127.0.0.1";
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + port;
}

auto Resolve(const std::string& address) {
  constexpr int LastPort = 65535;
  const std::size_t colon = address.rfind(':');
  std::string host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
  const std::int64_t number = ParseInt64(port).value_or(-1);

  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (number < 0 || number > LastPort ||
      getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) {
    throw std::invalid_argument("cannot listen on " + address + ": expected HOST:PORT");
  }
  return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, freeaddrinfo);
}

}  // namespace

Listener Listen(const std::string& address) {
  const auto found = Resolve(address);
  const int listening = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      bind(listening, found->ai_addr, found->ai_addrlen) != 0 ||
      listen(listening, SOMAXCONN) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on " + address);
  }
  return {listening, UrlOf(listening)};
}

std::string HostOf(const sockaddr* address) {
  if (address->sa_family == AF_INET6)
    return PrintedV6(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
  return Printed(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
}

std::string ClientOf(const HttpRequest& request) {
  std::string client = request.peer;
  const std::string_view forwarded = request.headers["x-forwarded-for"];
  if (!forwarded.empty() && (client.starts_with("127.") || client == "::1")) {
    // The proxy wrote the last entry; the client may have written the others.
    client = TrimBlanks(forwarded.substr(forwarded.rfind(',') + 1));
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, client.c_str(), &v6) != 1) return client;
  if (!IN6_IS_ADDR_V4MAPPED(&v6)) std::memset(&v6.s6_addr[8], 0, 8);
  return PrintedV6(v6);
}

}  // namespace happo
