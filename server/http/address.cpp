/*
 * Opens the listening socket and works out which address a request counts as coming from. Parsed
 * addresses take the 16-byte IPv6 form, IPv4 included, so one bit comparison serves both families.
 * Networks parses its list once, at construction; ClientOf then asks it about the peer and about
 * forwarded hops, from the last one back. PrintedV6 turns the mapped form into IPv4 text again on
 * the way out.
 */
#include "server/http/address.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <cstring>
#include <optional>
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

constexpr std::size_t npos = std::string_view::npos;

// An IPv4 address comes back as IPv6 maps it.
std::optional<in6_addr> ParseAddress(std::string_view text) {
  // inet_pton reads up to a NUL, which a view into a longer header need not have.
  const std::string terminated(text);
  in6_addr address{};
  in_addr v4{};
  if (inet_pton(AF_INET6, terminated.c_str(), &address) == 1) return address;
  if (inet_pton(AF_INET, terminated.c_str(), &v4) != 1) return std::nullopt;
  address.s6_addr[10] = address.s6_addr[11] = 0xff;
  std::memcpy(&address.s6_addr[12], &v4, sizeof v4);
  return address;
}

bool SharesBits(const in6_addr& a, const in6_addr& b, int bits) {
  constexpr int ByteBits = 8;
  const int whole = bits / ByteBits;
  if (std::memcmp(a.s6_addr, b.s6_addr, whole) != 0) return false;
  // Returning here also keeps a full 128 bits from reading a seventeenth byte.
  if (bits % ByteBits == 0) return true;
  // For 20 bits, two whole bytes are compared and the mask is 0xff0, whose low byte 0xf0 checks
  // the upper four bits of the third.
  const unsigned mask = 0xffU << (ByteBits - bits % ByteBits);
  return ((a.s6_addr[whole] ^ b.s6_addr[whole]) & mask) == 0;
}

std::string UrlOf(int socket) {
  sockaddr_storage storage{};
  socklen_t size = sizeof storage;
  auto* address = reinterpret_cast<sockaddr*>(&storage);
  char port[NI_MAXSERV] = "";
  // Asks the socket itself, since a requested port 0 has become a real one by now.
  getsockname(socket, address, &size);
  getnameinfo(address, size, nullptr, 0, port, sizeof port, NI_NUMERICSERV);

  std::string host = HostOf(address);
  // A wildcard is no address to connect to, so loopback stands in. This comes before the brackets,
  // with which "::" would no longer match.
  if (host == "0.0.0.0" || host == "::") host = "127.0.0.1";
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return "http://" + host + ":" + port;
}

auto Resolve(const std::string& address) {
  constexpr int LastPort = 65535;
  // The last colon, since an IPv6 host has its own: "[::1]:8080" gives host "::1" and port "8080".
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
  // SO_REUSEADDR has to be set before bind; it lets a restarted server take its port while old
  // connections linger in TIME_WAIT.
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

Networks::Networks(const std::vector<std::string>& texts) {
  constexpr int MappedBits = 96;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    const std::size_t slash = text.find('/');
    const std::optional<in6_addr> start = ParseAddress(std::string_view(text).substr(0, slash));
    const bool is_v4 = start && IN6_IS_ADDR_V4MAPPED(&*start) && text.find(':') == npos;
    const std::optional<std::int64_t> bits = slash == npos
                                                 ? std::optional<std::int64_t>(is_v4 ? 32 : 128)
                                                 : ParseInt64(text.substr(slash + 1));
    if (!start || !bits || *bits < 0 || *bits > (is_v4 ? 32 : 128))
      throw std::invalid_argument("not a network: " + text);
    networks_.push_back({*start, static_cast<int>(*bits) + (is_v4 ? MappedBits : 0)});
  }
}

bool Networks::Hold(std::string_view address) const {
  const std::optional<in6_addr> parsed = ParseAddress(address);
  return parsed && std::ranges::any_of(networks_, [&](const Network& network) {
           return SharesBits(network.start, *parsed, network.bits);
         });
}

std::string ClientOf(const HttpRequest& request, const Networks& proxies) {
  std::string_view client = request.peer;
  std::string_view hops = request.headers["x-forwarded-for"];
  // Each round needs the current client to be a known proxy, as only then is the entry before it
  // believed.
  while (!hops.empty() && proxies.Hold(client)) {
    const std::size_t comma = hops.rfind(',');
    const std::string_view hop = TrimBlanks(hops.substr(comma == npos ? 0 : comma + 1));
    // A proxy that forwards nonsense is taken for the client itself.
    if (!ParseAddress(hop)) break;
    client = hop;
    hops = hops.substr(0, comma == npos ? 0 : comma);
  }
  std::optional<in6_addr> address = ParseAddress(client);
  if (!address) return std::string(client);
  // Clears the lower 64 bits, so that all addresses of one /64 give the same text.
  if (!IN6_IS_ADDR_V4MAPPED(&*address)) std::memset(&address->s6_addr[8], 0, 8);
  return PrintedV6(*address);
}

}  // namespace happo
