#include "server/http/http_server.h"

#include <microhttpd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "server/http/address.h"
#include "server/support/log.h"
#include "server/support/text.h"

namespace happo {
namespace {

using namespace std::chrono_literals;
using Clock = Watchdog::Clock;

constexpr std::size_t BodyLimit = 16 << 10;
constexpr std::int64_t DiscardLimit = 4 << 20;
// Bounds the request line and the headers too.
constexpr std::size_t MemoryPerConnection = 16 << 10;
constexpr rlim_t MostConnections = 8192;
constexpr unsigned MostThreads = 8;
constexpr unsigned IdleSeconds = 30;
constexpr auto ClientPatience = 10s;
constexpr auto DownloadGrace = 10s;
// Of the requests that a worker answers together: enough that one round trip to the database
// serves a crowd.
constexpr std::size_t MostTogether = 64;
// Of the connections that one client may hold at once. A carrier may put many phones behind one
// address, and each needs one or two; more only ever come from someone holding them open.
constexpr int ConnectionsPerClient = 256;

// One request, from its first line until its response is sent.
struct Exchange {
  bool admitted;  // It began before the server started to stop.
  bool head_read = false;
  bool answered = false;
  HttpRequest request = {};
  std::optional<HttpResponse> response = {};
  std::shared_ptr<void> hold = {};
};

unsigned ConnectionLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  // Each may also hold a file that it is sending, and the database needs some.
  return static_cast<unsigned>(std::min(MostConnections, files.rlim_max * 2 / 5));
}

MHD_Result AddField(void* context, MHD_ValueKind kind, const char* name, std::size_t name_size,
                    const char* value, std::size_t value_size) {
  auto& request = *static_cast<HttpRequest*>(context);
  const std::string_view name_text(name, name_size);
  const std::string value_text(std::string_view(value, value_size));
  if (kind == MHD_HEADER_KIND) {
    request.headers.Add(AsciiLower(name_text), value_text);
  } else {
    request.query.Add(std::string(name_text), value_text);
  }
  return MHD_YES;
}

void ReadHead(MHD_Connection* connection, const char* method, const char* path,
              HttpRequest& request) {
  request.method = method;
  request.path = path;
  request.peer =
      HostOf(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
  MHD_get_connection_values_n(connection, MHD_HEADER_KIND, AddField, &request);
  MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, AddField, &request);
  // A body that is only somewhat too large is read and discarded, so that its sender gets to hear
  // the refusal.
  request.too_large = ParseInt64(request.headers["content-length"]).value_or(0) > DiscardLimit;
}

void ReadBody(std::string_view piece, HttpRequest& request) {
  request.too_large = request.too_large || request.body.size() + piece.size() > BodyLimit;
  if (request.too_large) {
    request.body.clear();
  } else {
    request.body += piece;
  }
}

// The body is not copied: it must outlive the sending.
MHD_Result Send(MHD_Connection* connection, HttpResponse& response) {
  MHD_Response* reply =
      response.file.stream
          ? MHD_create_response_from_fd64(response.file.size,
                                          dup(fileno(response.file.stream.get())))
          : MHD_create_response_from_buffer(response.body.size(), response.body.data(),
                                            MHD_RESPMEM_PERSISTENT);
  response.file.stream.reset();
  if (!reply) return MHD_NO;
  for (const auto& [name, value] : response.headers)
    MHD_add_response_header(reply, name, value.c_str());
  const MHD_Result queued =
      MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
  MHD_destroy_response(reply);
  return queued;
}

Watchdog::Timer& TimerOf(MHD_Connection* connection) {
  return *static_cast<Watchdog::Timer*>(
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

}  // namespace

struct HttpServer::Waiting {
  MHD_Connection* connection;
  Exchange* exchange;
  Clock::time_point give_up;
};

struct HttpServer::Callbacks {
  static HttpServer& Server(void* context) { return *static_cast<HttpServer*>(context); }

  static MHD_Result Accept(void* context, const sockaddr* address, socklen_t) {
    HttpServer& server = Server(context);
    if (server.stopping_) return MHD_NO;
    const std::optional<std::string> client = server.handler_.ClientOfPeer(HostOf(address));
    if (!client) return MHD_YES;
    {
      const std::scoped_lock lock(server.clients_mutex_);
      const auto held = server.connections_.find(*client);
      if (held == server.connections_.end() || held->second < ConnectionsPerClient) return MHD_YES;
    }
    const std::string what =
        "over " + std::to_string(ConnectionsPerClient) + " connections at once";
    if (server.turned_away_.Note(*client, "", what))
      LogRefusal(*client, "", "a connection " + what + " from this client");
    return MHD_NO;
  }

  static void OpenedOrClosed(void* context, MHD_Connection* connection, void** timer,
                             MHD_ConnectionNotificationCode event) {
    HttpServer& server = Server(context);
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    const int socket = info->connect_fd;
    const bool opened = event == MHD_CONNECTION_NOTIFY_STARTED;
    if (opened) {
      *timer = &server.watchdog_.Watch(socket);
    } else {
      server.watchdog_.Forget(socket);
    }
    const sockaddr* address =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    if (const std::optional<std::string> client = server.handler_.ClientOfPeer(HostOf(address))) {
      const std::scoped_lock lock(server.clients_mutex_);
      int& held = server.connections_[*client];
      held += opened ? 1 : -1;
      if (held <= 0) server.connections_.erase(*client);
    }
  }

  static void* Begin(void* context, const char*, MHD_Connection* connection) {
    HttpServer& server = Server(context);
    TimerOf(connection).Start();
    // Counted before `stopping_` is read, so that a stop either waits for this request or is seen
    // by it.
    ++server.in_flight_;
    ++server.unanswered_;
    auto* exchange = new Exchange{.admitted = !server.stopping_};
    if (!exchange->admitted) MarkAnswered(server, *exchange);
    return exchange;
  }

  // Called for the head, for each piece of the body, at the body's end, and again when a worker has
  // the response.
  static MHD_Result Advance(void* context, MHD_Connection* connection, const char* path,
                            const char* method, const char*, const char* piece,
                            std::size_t* piece_size, void** state) {
    HttpServer& server = Server(context);
    auto& exchange = *static_cast<Exchange*>(*state);
    if (!std::exchange(exchange.head_read, true)) {
      ReadHead(connection, method, path, exchange.request);
      if (!exchange.request.too_large) return MHD_YES;
    } else if (*piece_size != 0) {
      ReadBody({piece, std::exchange(*piece_size, 0)}, exchange.request);
      return MHD_YES;
    }

    TimerOf(connection).Stop();
    if (!exchange.response) {
      if (!exchange.admitted) {
        exchange.response = server.handler_.TurnAway(exchange.request);
      } else if (Handling handling = server.handler_.HandlingOf(exchange.request);
                 handling.answer) {
        exchange.response = std::move(handling.answer);
      } else if (handling.workers) {
        if (handling.together) {
          exchange.hold = std::move(handling.hold);
          HandOverTogether(server, *handling.workers, handling.rank, connection, exchange);
        } else {
          ++server.with_workers_;
          MHD_suspend_connection(connection);
          // Work for a client that has given up would only keep the queue long.
          HandOver(server, std::move(handling), connection, exchange,
                   Clock::now() + ClientPatience);
        }
        return MHD_YES;
      } else {
        exchange.response = server.handler_.Answer(exchange.request);
      }
    }
    if (server.stopping_) exchange.response->headers.emplace_back("Connection", "close");
    MarkAnswered(server, exchange);
    return Send(connection, *exchange.response);
  }

  // To the handling's workers, and on from a first look to the workers that it names.
  static void HandOver(HttpServer& server, Handling handling, MHD_Connection* connection,
                       Exchange& exchange, Clock::time_point give_up) {
    if (handling.hold) exchange.hold = std::move(handling.hold);
    Workers& workers = *handling.workers;
    workers.Submit(
        [&server, connection, &exchange, give_up, look = std::move(handling.look)](bool run) {
          run = run && Clock::now() < give_up;
          HttpHandler& handler = server.handler_;
          if (run && look) {
            Handling next = look();
            if (next.workers)
              return HandOver(server, std::move(next), connection, exchange, give_up);
            if (next.answer) return Finish(server, connection, exchange, std::move(*next.answer));
          }
          Finish(server, connection, exchange,
                 run ? handler.Answer(exchange.request) : handler.TurnAway(exchange.request));
        },
        handling.rank, give_up);
  }

  static void Finish(HttpServer& server, MHD_Connection* connection, Exchange& exchange,
                     HttpResponse response) {
    exchange.response = std::move(response);
    exchange.hold.reset();
    MHD_resume_connection(connection);
    --server.with_workers_;
  }

  // One job at a time waits in the queue for all that wait together; the worker that runs it takes
  // up to `MostTogether` of them, the oldest first, and queues another job for the rest, so that
  // other workers answer those meanwhile. A request that has waited past its time is turned away,
  // and a job that is dropped turns away what it took.
  static void HandOverTogether(HttpServer& server, Workers& workers, std::int64_t rank,
                               MHD_Connection* connection, Exchange& exchange) {
    ++server.with_workers_;
    MHD_suspend_connection(connection);
    const auto give_up = Clock::now() + ClientPatience;
    bool queue_job = false;
    {
      const std::scoped_lock lock(server.together_mutex_);
      server.together_.push_back({connection, &exchange, give_up});
      queue_job = !std::exchange(server.together_queued_, true);
    }
    if (queue_job) QueueTogether(server, workers, rank, give_up);
  }

  static void QueueTogether(HttpServer& server, Workers& workers, std::int64_t rank,
                            Clock::time_point give_up) {
    workers.Submit(
        [&server, &workers, rank](bool run) {
          std::vector<Waiting> taken;
          std::optional<Clock::time_point> next;
          {
            const std::scoped_lock lock(server.together_mutex_);
            std::vector<Waiting>& waiting = server.together_;
            const auto end = waiting.begin() +
                             static_cast<std::ptrdiff_t>(std::min(waiting.size(), MostTogether));
            taken.assign(waiting.begin(), end);
            waiting.erase(waiting.begin(), end);
            server.together_queued_ = !waiting.empty();
            if (!waiting.empty()) next = waiting.front().give_up;
          }
          if (next) QueueTogether(server, workers, rank, *next);
          Finish(server, taken, run);
        },
        rank, give_up);
  }

  static void Finish(HttpServer& server, std::span<const Waiting> taken, bool run) {
    const Clock::time_point now = Clock::now();
    std::vector<const HttpRequest*> answered;
    for (const Waiting& waiting : taken) {
      if (run && now < waiting.give_up) answered.push_back(&waiting.exchange->request);
    }
    std::vector<HttpResponse> responses = server.handler_.AnswerTogether(answered);
    std::size_t next_answer = 0;
    for (const Waiting& waiting : taken) {
      const bool answer = run && now < waiting.give_up;
      waiting.exchange->response = answer ? std::move(responses[next_answer++])
                                          : server.handler_.TurnAway(waiting.exchange->request);
      waiting.exchange->hold.reset();
      MHD_resume_connection(waiting.connection);
      --server.with_workers_;
    }
  }

  static void MarkAnswered(HttpServer& server, Exchange& exchange) {
    if (!std::exchange(exchange.answered, true)) --server.unanswered_;
  }

  // Decodes %XX in place, as the library does, unless the text holds %00: a name cut at the NUL
  // would pass for the name before it, so such a text stays as it came, and names nothing.
  static std::size_t Unescape(void*, MHD_Connection*, char* text) {
    return std::strstr(text, "%00") ? std::strlen(text) : MHD_http_unescape(text);
  }

  static void End(void* context, MHD_Connection* connection, void** state,
                  MHD_RequestTerminationCode) {
    const std::unique_ptr<Exchange> exchange(
        static_cast<Exchange*>(std::exchange(*state, nullptr)));
    if (!exchange) return;
    TimerOf(connection).Start();
    MarkAnswered(Server(context), *exchange);
    --Server(context).in_flight_;
  }
};

HttpServer::HttpServer(int socket, HttpHandler& handler) : handler_(handler) {
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, MostThreads);
  // clang-format off
  daemon_ = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0,
                             Callbacks::Accept, this, Callbacks::Advance, this,
                             MHD_OPTION_LISTEN_SOCKET,           socket,
                             MHD_OPTION_THREAD_POOL_SIZE,        threads,
                             MHD_OPTION_CONNECTION_LIMIT,        ConnectionLimit(),
                             MHD_OPTION_CONNECTION_MEMORY_LIMIT, MemoryPerConnection,
                             MHD_OPTION_CONNECTION_TIMEOUT,      IdleSeconds,
                             MHD_OPTION_NOTIFY_CONNECTION,       Callbacks::OpenedOrClosed, this,
                             MHD_OPTION_URI_LOG_CALLBACK,        Callbacks::Begin, this,
                             MHD_OPTION_NOTIFY_COMPLETED,        Callbacks::End, this,
                             MHD_OPTION_UNESCAPE_CALLBACK,       Callbacks::Unescape, this,
                             MHD_OPTION_END);
  // clang-format on
  if (!daemon_) throw std::runtime_error("cannot start the HTTP server");
}

HttpServer::~HttpServer() {
  stopping_ = true;
  // The watchdog and the workers' own time limits bound the first wait; a slow download has no
  // bound but the grace.
  while (unanswered_ > 0 || with_workers_ > 0) std::this_thread::sleep_for(5ms);
  for (const auto end = Clock::now() + DownloadGrace; in_flight_ > 0 && Clock::now() < end;) {
    std::this_thread::sleep_for(5ms);
  }
  MHD_stop_daemon(daemon_);
}

}  // namespace happo
