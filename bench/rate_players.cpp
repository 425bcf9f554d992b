// rate-players: many players playing rate runs against the arena service at once, each on one
// connection that it keeps alive, for bench/rate_load.py. A run is its beginning, five battles and
// its end, one request after another; a player begins another run while its time lasts, and one
// whose time is up still finishes the run it is in, so that no run is left holding an account.
//
//   rate-players SECONDS THREADS < PLAYERS
//
// PLAYERS has one player a line, its fields split by tabs: the service's host, its port, the body
// that begins a run (the deck's keys and "FloorElement"), then the player's own headers, each
// "Name: value". The players are dealt out over THREADS threads, each with an epoll of its own.
// Prints one line: the runs whose end was answered within SECONDS of the start, and SECONDS.
// An answer other than 200 stops it with the path, the status and the body on stderr.
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Battles = 5;
constexpr auto Patience = std::chrono::seconds(60);  // with no answer at all, before it is a hang

[[noreturn]] void Fail(const std::string& what) {
  std::fputs((what + "\n").c_str(), stderr);
  std::_Exit(EXIT_FAILURE);
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t n = 0; n < a.size(); ++n)
    if ((a[n] | 0x20) != (b[n] | 0x20)) return false;
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<size_t> Number(std::string_view text) {
  size_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct Answer {
  int status = 0;
  std::string_view body;
  size_t size = 0;  // of the whole answer, head and body
};

// The answer at the front of `bytes`, once all of it has come; `path` names it in a failure.
std::optional<Answer> WholeAnswer(std::string_view bytes, const std::string& path) {
  size_t head_size = bytes.find("\r\n\r\n");
  if (head_size == std::string_view::npos) return std::nullopt;
  std::string_view head = bytes.substr(0, head_size);
  size_t line_end = std::min(head.find("\r\n"), head.size());
  std::string_view status_line = head.substr(0, line_end);
  std::string_view code = status_line.substr(std::min(status_line.find(' '), line_end));
  code = Trimmed(code).substr(0, 3);
  auto status = Number(code);
  if (!status) Fail(path + ": no status in \"" + std::string(status_line) + "\"");
  size_t length = 0;
  while (line_end < head.size()) {
    size_t start = line_end + 2;
    line_end = std::min(head.find("\r\n", start), head.size());
    std::string_view line = head.substr(start, line_end - start);
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view name = line.substr(0, colon), value = Trimmed(line.substr(colon + 1));
    if (SameLetters(name, "content-length")) {
      auto number = Number(value);
      if (!number) Fail(path + ": a Content-Length of \"" + std::string(value) + "\"");
      length = *number;
    } else if (SameLetters(name, "transfer-encoding")) {
      Fail(path + ": an answer in " + std::string(value) + " transfer, which is not read here");
    }
  }
  size_t size = head_size + 4 + length;
  if (bytes.size() < size) return std::nullopt;
  return Answer{static_cast<int>(*status), bytes.substr(head_size + 4, length), size};
}

// The string of "run" in a JSON answer, as it is written there, escapes and all.
std::string RunOf(std::string_view body, const std::string& path) {
  std::string_view key = "\"run\"";
  for (size_t at = body.find(key); at != std::string_view::npos; at = body.find(key, at + 1)) {
    std::string_view rest = Trimmed(body.substr(at + key.size()));
    if (rest.empty() || rest.front() != ':') continue;
    rest = Trimmed(rest.substr(1));
    if (rest.empty() || rest.front() != '"') break;
    for (size_t end = 1; end < rest.size(); ++end) {
      if (rest[end] == '\\')
        ++end;
      else if (rest[end] == '"')
        return std::string(rest.substr(1, end - 1));
    }
    break;
  }
  Fail(path + ": no \"run\" in " + std::string(body));
}

struct Player {
  std::string host, begin_body;
  std::string headers;  // each "Name: value\r\n"
  int socket = -1;
  int step =
      0;  // of the request in flight: 0 begins a run, 1 to Battles fight, Battles + 1 ends it
  std::string run, path;
  std::string out, in;
  size_t sent = 0;
  bool waiting_to_write = false;
};

class Share {
 public:
  Share(std::vector<Player*> players, Clock::time_point deadline)
      : players_(std::move(players)), deadline_(deadline), epoll_(epoll_create1(EPOLL_CLOEXEC)) {
    if (epoll_ < 0) Fail(std::string("epoll: ") + std::strerror(errno));
  }

  // Plays until every player's time is up and its last run ended; returns the runs counted.
  long Play() {
    for (Player* player : players_) {
      epoll_event event{.events = EPOLLIN, .data = {.ptr = player}};
      if (epoll_ctl(epoll_, EPOLL_CTL_ADD, player->socket, &event) != 0)
        Fail(std::string("epoll: ") + std::strerror(errno));
      BeginOrStop(*player);
    }
    epoll_event events[64];
    auto heard = Clock::now();
    while (playing_ > 0) {
      int count = epoll_wait(epoll_, events, std::size(events), 1000);
      if (count < 0 && errno != EINTR) Fail(std::string("epoll: ") + std::strerror(errno));
      if (count <= 0) {
        if (Clock::now() - heard > Patience) Fail("no answer for a minute");
        continue;
      }
      heard = Clock::now();
      for (int n = 0; n < count; ++n) {
        auto& player = *static_cast<Player*>(events[n].data.ptr);
        if (events[n].events & EPOLLOUT) Write(player);
        if (events[n].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) Read(player);
      }
    }
    close(epoll_);
    return ended_;
  }

 private:
  void BeginOrStop(Player& player) {
    if (Clock::now() >= deadline_) {
      close(player.socket);
      player.socket = -1;
      --playing_;
      return;
    }
    player.step = 0;
    Send(player, "/v1/rateRuns", player.begin_body);
  }

  void Send(Player& player, std::string_view path, std::string_view body) {
    player.path = path;
    player.out.clear();
    player.out.append("POST ").append(path).append(" HTTP/1.1\r\nHost: ").append(player.host);
    player.out.append("\r\nContent-Type: application/json\r\nContent-Length: ");
    player.out.append(std::to_string(body.size())).append("\r\n").append(player.headers);
    player.out.append("\r\n").append(body);
    player.sent = 0;
    Write(player);
  }

  void Write(Player& player) {
    while (player.sent < player.out.size()) {
      ssize_t sent = send(player.socket, player.out.data() + player.sent,
                          player.out.size() - player.sent, MSG_NOSIGNAL);
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (sent < 0) Fail(player.path + ": " + std::strerror(errno));
      player.sent += sent;
    }
    bool waiting = player.sent < player.out.size();
    if (waiting == player.waiting_to_write) return;
    player.waiting_to_write = waiting;
    epoll_event event{.events = EPOLLIN | (waiting ? EPOLLOUT : 0u), .data = {.ptr = &player}};
    if (epoll_ctl(epoll_, EPOLL_CTL_MOD, player.socket, &event) != 0)
      Fail(std::string("epoll: ") + std::strerror(errno));
  }

  void Read(Player& player) {
    ssize_t got = recv(player.socket, buffer_, sizeof buffer_, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (got < 0) Fail(player.path + ": " + std::strerror(errno));
    if (got == 0) Fail(player.path + ": the service closed the connection");
    player.in.append(buffer_, got);
    size_t taken = 0;
    while (player.socket >= 0) {
      auto answer = WholeAnswer(std::string_view(player.in).substr(taken), player.path);
      if (!answer) break;
      taken += answer->size;
      Answered(player, *answer);
    }
    player.in.erase(0, taken);
  }

  void Answered(Player& player, const Answer& answer) {
    if (answer.status != 200)
      Fail(player.path + ": " + std::to_string(answer.status) + " " + std::string(answer.body));
    if (player.step == Battles + 1) {
      if (Clock::now() <= deadline_) ++ended_;
      BeginOrStop(player);
      return;
    }
    if (player.step == 0) player.run = RunOf(answer.body, player.path);
    int battle = player.step++;
    if (battle < Battles)
      Send(player, "/v1/rateRuns/battle",
           "{\"run\":\"" + player.run + "\",\"battle\":" + std::to_string(battle) + "}");
    else
      Send(player, "/v1/rateRuns/end", "{\"run\":\"" + player.run + "\"}");
  }

  std::vector<Player*> players_;
  Clock::time_point deadline_;
  int epoll_;
  size_t playing_ = players_.size();
  long ended_ = 0;
  char buffer_[1 << 16];
};

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// A player of a line, connected.
Player Connected(std::string_view line) {
  auto fields = Fields(line);
  if (fields.size() < 3)
    Fail("a player's line needs a host, a port and a body: " + std::string(line));
  Player player{.host = std::string(fields[0]), .begin_body = std::string(fields[2])};
  for (size_t n = 3; n < fields.size(); ++n) player.headers.append(fields[n]).append("\r\n");

  addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  std::string port(fields[1]);
  if (int error = getaddrinfo(player.host.c_str(), port.c_str(), &hints, &found); error != 0)
    Fail(player.host + ":" + port + ": " + gai_strerror(error));
  player.socket = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
  if (player.socket < 0 || connect(player.socket, found->ai_addr, found->ai_addrlen) != 0)
    Fail(player.host + ":" + port + ": " + std::strerror(errno));
  freeaddrinfo(found);
  int on = 1;
  setsockopt(player.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  fcntl(player.socket, F_SETFL, fcntl(player.socket, F_GETFL) | O_NONBLOCK);
  return player;
}

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  double seconds = argc == 3 ? std::strtod(argv[1], &end) : 0;
  int threads = argc == 3 ? std::atoi(argv[2]) : 0;
  if (argc != 3 || *end || seconds <= 0 || threads < 1) {
    std::fputs(
        "usage: rate-players SECONDS THREADS < PLAYERS (one a line: host, port, body, headers)\n",
        stderr);
    return EXIT_FAILURE;
  }
  std::vector<Player> players;
  for (std::string line; std::getline(std::cin, line);)
    if (!line.empty()) players.push_back(Connected(line));

  auto start = Clock::now();
  auto deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<Share> shares;
  shares.reserve(threads);
  for (int n = 0; n < threads; ++n) {
    std::vector<Player*> share;
    for (size_t p = n; p < players.size(); p += threads) share.push_back(&players[p]);
    shares.emplace_back(std::move(share), deadline);
  }
  std::vector<long> ended(threads);
  std::vector<std::thread> workers;
  for (int n = 0; n < threads; ++n) workers.emplace_back([&, n] { ended[n] = shares[n].Play(); });
  long runs = 0;
  for (int n = 0; n < threads; ++n) {
    workers[n].join();
    runs += ended[n];
  }
  std::printf("%ld %.6f\n", runs, std::chrono::duration<double>(deadline - start).count());
  return EXIT_SUCCESS;
}
