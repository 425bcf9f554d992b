// Accounts, the mailed links that set their passwords, and their log-ins. Tokens are stored only as
// digests.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/db/connection.h"

namespace happo {

inline constexpr std::chrono::minutes LinkLifetime{60};

struct Account {
  std::string user_name;
  std::string password_hash;
  std::string nickname;  // Empty until it is registered.
};

// Random, so it tells nothing of the player.
std::string NewUserName();

// What a writer locks while it reads something of the account that it then changes.
std::string AccountKey(std::string_view user_name);

// Returns the link's token.
std::string IssueLink(Connection& db, std::string_view mail);
bool LinkIsValid(Connection& db, std::string_view token);
// Makes the account, or gives it a new password and ends its log-ins. Uses up every link to that
// address. False when the link is not valid.
bool SetPassword(Connection& db, std::string_view link_token, std::string_view password_hash);

std::optional<Account> FindAccount(Connection& db, std::string_view mail);
// Empty when the address has no account.
std::string UserNameOf(Connection& db, std::string_view mail);

// Returns the log-in's token; none when the password has changed since `account` was read.
std::optional<std::string> BeginLogin(Connection& db, const Account& account);
std::optional<std::string> LoggedInUser(Connection& db, std::string_view token);
// The same for many tokens in one round trip: a user name or none for each, in their order.
std::vector<std::optional<std::string>> LoggedInUsers(Connection& db,
                                                      std::span<const std::string_view> tokens);
void EndLogin(Connection& db, std::string_view token);

std::string NickNameOf(Connection& db, std::string_view user_name);
// Only the first takes effect. Returns the one that holds.
std::string RegisterNickName(Connection& db, std::string_view user_name, std::string_view nickname);

}  // namespace happo
