#include "server/db/postgres_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "server/support/text.h"

namespace happo {
namespace {

constexpr Oid BigintType = 20;
constexpr Oid TextType = 25;
constexpr int AnswerWaitMilliseconds = 6000;

// Every query here follows a key, so one plan serves all values. The idle limit frees the locks of
// a process that froze while holding them.
constexpr const char* ConnectionSettings =
    "SET client_min_messages = error; SET synchronous_commit = on; SET statement_timeout = '5s';"
    "SET idle_in_transaction_session_timeout = '10s'; SET plan_cache_mode = force_generic_plan;"
    "SET enable_seqscan = off; SET enable_bitmapscan = off; SET jit = off";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

class PostgresRow final : public SqlRow {
 public:
  PostgresRow(const PGresult* result, int row) : result_(result), row_(row) {}

  std::int64_t Int(int column) const override { return ParseInt64(Text(column)).value_or(0); }

  std::string_view Text(int column) const override {
    return {PQgetvalue(result_, row_, column),
            static_cast<std::size_t>(PQgetlength(result_, row_, column))};
  }

 private:
  const PGresult* result_;
  int row_;
};

class PostgresConnection final : public Connection {
 public:
  explicit PostgresConnection(const std::string& url) {
    const char* const keys[] = {"connect_timeout", "tcp_user_timeout", "client_encoding", "dbname",
                                nullptr};
    const char* const values[] = {"3", "6000", "UTF8", url.c_str(), nullptr};
    handle_.reset(PQconnectdbParams(keys, values, /*expand_dbname=*/1));
    if (PQstatus(handle_.get()) != CONNECTION_OK) Abandon();
    Script(ConnectionSettings);
  }

  void Query(std::string_view sql, const SqlValues& values, const RowVisitor& visit) override {
    Statement statement = Bound(sql, values);
    const Result result = waiting_.empty()
                              ? Await(Send(statement))
                              : Pipelined(std::exchange(waiting_, {}), std::move(statement));
    for (int row = 0; row < PQntuples(result.get()); ++row) visit(PostgresRow(result.get(), row));
  }

  // Held until the next query, and sent with it in one round trip.
  void ExecuteSoon(std::string_view sql, const SqlValues& values) override {
    waiting_.push_back(Bound(sql, values));
  }

  void Script(const std::string& sql) override {
    if (!waiting_.empty()) Pipelined(std::exchange(waiting_, {}), std::nullopt);
    Await(PQsendQuery(Handle(), sql.c_str()));
  }

  // Sent with what follows.
  void Begin(Access access) override {
    ExecuteSoon(access == Access::Write ? "BEGIN ISOLATION LEVEL READ COMMITTED"
                                        : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY",
                {});
  }

  // Sent with what follows, in the order of their numbers.
  void Lock(std::span<const std::string_view> keys) override {
    std::vector<std::int64_t> numbers;
    for (const std::string_view key : keys) numbers.push_back(LockNumber(key));
    std::ranges::sort(numbers);
    const auto repeated = std::ranges::unique(numbers);
    numbers.erase(repeated.begin(), repeated.end());
    for (const std::int64_t number : numbers)
      ExecuteSoon("SELECT pg_advisory_xact_lock($1)", {number});
  }

  bool SideBySide() const override { return true; }

  // A sequence, which no transaction holds until its end as it would hold a row.
  std::vector<std::int64_t> NewSerials(std::int64_t count) override {
    std::vector<std::int64_t> serials;
    Query("SELECT nextval('record_serials') FROM generate_series(1, $1)", {count},
          [&](const SqlRow& row) { serials.push_back(row.Int(0)); });
    return serials;
  }

  // A server only speaks to an idle connection to say that it is closing it.
  bool Reusable() override {
    return handle_ && waiting_.empty() && PQtransactionStatus(handle_.get()) == PQTRANS_IDLE &&
           !Readable(0);
  }

 private:
  PGconn* Handle() const {
    if (!handle_) throw DatabaseError("the connection is closed");
    return handle_.get();
  }

  // A prepared statement's name and its values as text.
  struct Statement {
    std::string name;
    std::vector<std::string> texts;
  };

  Statement Bound(std::string_view sql, const SqlValues& values) {
    Statement statement{.name = Prepared(sql, values)};
    for (const SqlValue& value : values) {
      const auto* number = std::get_if<std::int64_t>(&value);
      statement.texts.push_back(number ? std::to_string(*number)
                                       : std::string(std::get<std::string_view>(value)));
    }
    return statement;
  }

  int Send(const Statement& statement) {
    std::vector<const char*> pointers;
    for (const std::string& text : statement.texts) pointers.push_back(text.c_str());
    return PQsendQueryPrepared(Handle(), statement.name.c_str(), static_cast<int>(pointers.size()),
                               pointers.data(), nullptr, nullptr, 0);
  }

  // Sends them all at once and reads every answer: the last one's, or the first failure, which
  // the server's transaction has met too.
  Result Pipelined(const std::vector<Statement>& first, std::optional<Statement> last) {
    if (!PQenterPipelineMode(Handle())) Abandon();
    for (const Statement& statement : first) {
      if (!Send(statement)) Abandon();
    }
    if (last && !Send(*last)) Abandon();
    if (!PQpipelineSync(handle_.get())) Abandon();
    Result answer(nullptr, PQclear);
    std::optional<std::string> failure;
    while (true) {
      PGresult* next = Next();
      if (!next) continue;  // the end of one statement's answers
      Result result(next, PQclear);
      const ExecStatusType status = PQresultStatus(next);
      if (status == PGRES_PIPELINE_SYNC) break;
      if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        answer = std::move(result);
      } else if (status != PGRES_PIPELINE_ABORTED && !failure) {
        const char* message = PQresultErrorField(next, PG_DIAG_MESSAGE_PRIMARY);
        if (!message) Abandon();
        failure = message;
      }
    }
    if (!PQexitPipelineMode(handle_.get())) Abandon();
    if (failure) throw DatabaseError(*failure);
    return answer;
  }

  // The next result, once it has come, or none between two statements' answers.
  PGresult* Next() {
    while (PQisBusy(handle_.get())) {
      if (!Readable(AnswerWaitMilliseconds) || !PQconsumeInput(handle_.get())) Abandon();
    }
    return PQgetResult(handle_.get());
  }

  const std::string& Prepared(std::string_view sql, const SqlValues& values) {
    if (const auto known = names_.find(sql); known != names_.end()) return known->second;
    std::vector<Oid> types;
    for (const SqlValue& value : values) {
      types.push_back(std::holds_alternative<std::int64_t>(value) ? BigintType : TextType);
    }
    const std::string name = "s" + std::to_string(names_.size());
    const std::string text(sql);
    Await(PQsendPrepare(Handle(), name.c_str(), text.c_str(), static_cast<int>(types.size()),
                        types.data()));
    return names_.emplace(text, name).first->second;
  }

  bool Readable(int wait_milliseconds) const {
    pollfd socket{PQsocket(handle_.get()), POLLIN, 0};
    return poll(&socket, 1, wait_milliseconds) != 0;
  }

  // The last result of what was sent. libpq's own blocking calls would wait for ever on a server
  // that hangs.
  Result Await(int sent) {
    if (!sent) Abandon();
    Result last(nullptr, PQclear);
    while (true) {
      while (PQisBusy(handle_.get())) {
        if (!Readable(AnswerWaitMilliseconds) || !PQconsumeInput(handle_.get())) Abandon();
      }
      PGresult* next = PQgetResult(handle_.get());
      if (!next) break;
      last.reset(next);
    }
    const ExecStatusType status = PQresultStatus(last.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return last;
    // The primary message only: the details quote values.
    const char* message = PQresultErrorField(last.get(), PG_DIAG_MESSAGE_PRIMARY);
    if (!message) Abandon();
    throw DatabaseError(message);
  }

  [[noreturn]] void Abandon() {
    std::string_view message = PQerrorMessage(handle_.get());
    const std::string first_line(message.empty() ? "the server does not answer"
                                                 : TakeUntil(message, '\n'));
    handle_.reset();
    throw DatabaseError(first_line);
  }

  // Every process, of any build, must give a key the same number: FNV-1a.
  static std::int64_t LockNumber(std::string_view key) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return static_cast<std::int64_t>(hash);
  }

  std::unique_ptr<PGconn, decltype(&PQfinish)> handle_{nullptr, PQfinish};
  std::map<std::string, std::string, std::less<>> names_;
  std::vector<Statement> waiting_;  // What `ExecuteSoon` has not yet sent.
};

}  // namespace

std::unique_ptr<Connection> OpenPostgres(const std::string& url) {
  // Tried apart from connecting, because libpq's complaint would quote the password.
  PQconninfoOption* parsed = PQconninfoParse(url.c_str(), nullptr);
  if (!parsed) throw std::invalid_argument("--db is not a valid PostgreSQL URL");
  PQconninfoFree(parsed);
  return std::make_unique<PostgresConnection>(url);
}

}  // namespace happo
