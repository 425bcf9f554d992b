/*
 * Keeps accounts, mailed links and log-ins in the database; the functions hold no state of their
 * own. A token from `IssueLink` lets `SetPassword` create an account or change its password.
 * `FindAccount` and `BeginLogin` lead from a mail address to a log-in token, which `LoggedInUsers`
 * maps back to a user until it expires or `EndLogin` removes it. Tokens are stored and looked up
 * by digest only. `SetPassword` and `BeginLogin` must take the same lock, named by `AccountKey`.
 */
#include "server/model/accounts.h"

#include <algorithm>
#include <bit>
#include <map>

#include "server/db/bulk_insert.h"
#include "server/support/secrets.h"
#include "server/support/unix_time.h"

namespace happo {
namespace {

constexpr std::chrono::days LoginLifetime{365};
constexpr std::size_t UserNameBytes = 10;

std::optional<std::string> MailOfLink(Connection& db, std::string_view token) {
  return db.QueryText("SELECT mail FROM links WHERE token_digest = $1 AND expires_at > $2",
                      {Digest(token), UnixTime()});
}

}  // namespace

std::string NewUserName() { return RandomHex(UserNameBytes); }

std::string AccountKey(std::string_view user_name) { return "account " + std::string(user_name); }

std::string IssueLink(Connection& db, std::string_view mail) {
  std::string token = NewToken();
  Transaction transaction(db, Access::Write);
  // Clears the expired links of all addresses, so that the table is trimmed as it grows.
  db.Execute("DELETE FROM links WHERE expires_at <= $1", {UnixTime()});
  db.Execute("INSERT INTO links VALUES ($1, $2, $3)",
             {Digest(token), mail, UnixTime(LinkLifetime)});
  transaction.Commit();
  return token;
}

// Only looks and does not use the link up. `SetPassword` checks again, as the link may expire or
// be used in between.
bool LinkIsValid(Connection& db, std::string_view token) {
  return MailOfLink(db, token).has_value();
}

bool SetPassword(Connection& db, std::string_view link_token, std::string_view password_hash) {
  Transaction transaction(db, Access::Write);
  // Used up in the statement that finds it, so that of two uses at once only one finds it.
  const std::optional<std::string> mail =
      db.QueryText("DELETE FROM links WHERE token_digest = $1 AND expires_at > $2 RETURNING mail",
                   {Digest(link_token), UnixTime()});
  // Unknown, used or expired: the delete removed nothing, so there is nothing to commit.
  if (!mail) return false;
  // Other links mailed to this address go too, or an older one could change the password again.
  db.Execute("DELETE FROM links WHERE mail = $1", {*mail});
  // Serves new and existing accounts alike, by the unique `mail`. On a conflict the freshly drawn
  // name is dropped, and the name the account already has comes back.
  const std::optional<std::string> user_name = db.QueryText(
      "INSERT INTO accounts (user_name, mail, password_hash) VALUES ($1, $2, $3)"
      " ON CONFLICT (mail) DO UPDATE SET password_hash = excluded.password_hash"
      " RETURNING user_name",
      {NewUserName(), *mail, password_hash});
  // Taken before the log-ins are deleted. A `BeginLogin` that holds the lock commits its log-in
  // first, and it is deleted here; one that comes later finds the new hash and gives up.
  db.Lock(AccountKey(user_name.value()));
  db.Execute("DELETE FROM logins WHERE user_name = $1", {user_name.value()});
  transaction.Commit();
  return true;
}

std::optional<Account> FindAccount(Connection& db, std::string_view mail) {
  std::optional<Account> account;
  db.Query(
      "SELECT user_name, password_hash, nickname FROM accounts WHERE mail = $1", {mail},
      [&](const SqlRow& row) {
        account = {std::string(row.Text(0)), std::string(row.Text(1)), std::string(row.Text(2))};
      });
  return account;
}

std::string UserNameOf(Connection& db, std::string_view mail) {
  return db.QueryText("SELECT user_name FROM accounts WHERE mail = $1", {mail}).value_or("");
}

// Does not check a password: the caller must have done so against this `account`. What is checked
// is that the stored hash is still the same.
std::optional<std::string> BeginLogin(Connection& db, const Account& account) {
  Transaction transaction(db, Access::Write);
  // Else a new password could be set between the reading of the old one and this log-in.
  db.Lock(AccountKey(account.user_name));
  // An account that is gone fails here too, since no value differs from any hash.
  if (db.QueryText("SELECT password_hash FROM accounts WHERE user_name = $1",
                   {account.user_name}) != account.password_hash) {
    return std::nullopt;
  }
  std::string token = NewToken();
  db.Execute("DELETE FROM logins WHERE expires_at <= $1", {UnixTime()});
  db.Execute("INSERT INTO logins VALUES ($1, $2, $3)",
             {Digest(token), account.user_name, UnixTime(LoginLifetime)});
  transaction.Commit();
  return token;
}

std::optional<std::string> LoggedInUser(Connection& db, std::string_view token) {
  return LoggedInUsers(db, {&token, 1}).front();
}

std::vector<std::optional<std::string>> LoggedInUsers(Connection& db,
                                                      std::span<const std::string_view> tokens) {
  if (tokens.empty()) return {};
  std::vector<std::string> digests;
  for (const std::string_view token : tokens) digests.push_back(Digest(token));
  // Padded with the last to a power of two, which keeps the number of prepared statements small.
  SqlValues values{UnixTime()};
  // Five tokens give eight values, the fifth repeated three times, which changes nothing within
  // IN. With the time in front that makes nine, hence the minus one below.
  for (std::size_t i = 0; i < std::bit_ceil(digests.size()); ++i)
    values.emplace_back(digests[std::min(i, digests.size() - 1)]);
  std::map<std::string, std::string, std::less<>> found;
  db.Query("SELECT token_digest, user_name FROM logins WHERE expires_at > $1 AND token_digest IN " +
               Placeholders(1, values.size() - 1, 2),
           values, [&](const SqlRow& row) { found.emplace(row.Text(0), row.Text(1)); });
  std::vector<std::optional<std::string>> user_names;
  // Rows come in no set order, and unknown tokens have none. Going by `digests` puts the user of
  // token i at place i, and serves a token given twice both times.
  for (const std::string& digest : digests) {
    const auto login = found.find(digest);
    user_names.push_back(login == found.end() ? std::nullopt : std::optional(login->second));
  }
  return user_names;
}

void EndLogin(Connection& db, std::string_view token) {
  Transaction transaction(db, Access::Write);
  // An unknown token deletes nothing and is no error. Other log-ins of the same user stay.
  db.Execute("DELETE FROM logins WHERE token_digest = $1", {Digest(token)});
  transaction.Commit();
}

std::string NickNameOf(Connection& db, std::string_view user_name) {
  return db.QueryText("SELECT nickname FROM accounts WHERE user_name = $1", {user_name})
      .value_or("");
}

std::string RegisterNickName(Connection& db, std::string_view user_name,
                             std::string_view nickname) {
  Transaction transaction(db, Access::Write);
  // Only the first nickname takes: once one is set, the condition matches no row. Reading it back
  // tells the caller which name holds, perhaps not the one just asked for.
  db.Execute("UPDATE accounts SET nickname = $1 WHERE user_name = $2 AND nickname IS NULL",
             {nickname, user_name});
  std::string registered = NickNameOf(db, user_name);
  transaction.Commit();
  return registered;
}

}  // namespace happo
