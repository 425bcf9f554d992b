// Why a request is refused, in words that the game shows to the player as they are.
#pragma once

#include <chrono>

#include "server/http/message.h"

namespace happo {

// Thrown by a route.
struct Refusal {
  // Becomes the status of the response that `Refuse` in service.cpp builds; the message goes into
  // its JSON body under "error".
  HttpStatus status;
  const char* message;          // `{}` in it stands for the wait, in minutes or seconds.
  std::chrono::seconds wait{};  // Also sent as Retry-After, when it is not zero.

  // Copies the refusal with a wait, leaving the shared constant as it was.
  // `TooManyMails.After(90s)` tells the player "2分", since minutes are rounded up, and sends a
  // Retry-After of 90.
  constexpr Refusal After(std::chrono::seconds how_long) const {
    return {status, message, how_long};
  }
};

namespace refusal {

using enum HttpStatus;

// clang-format off
inline constexpr Refusal Malformed       {BadRequest,       "リクエストの内容が正しくありません"};
inline constexpr Refusal BadMail         {BadRequest,       "メールアドレスが正しくありません"};
// The limits are written out in the text, while `IsPassword` checks `ShortestPassword` and
// `LongestPassword`, so a change to those has to be made here too.
inline constexpr Refusal BadPassword     {BadRequest,       "パスワードは8文字以上、128文字以内で入力してください"};
// Answers both a link that fails the first check and a `SetPassword` that fails after it.
inline constexpr Refusal BadLink         {BadRequest,       "このリンクは使用済みか、有効期限が切れています。ゲームからもう一度メールを送信してください"};
inline constexpr Refusal BadNickName     {BadRequest,       "ユーザー名は半角英数、ハイフン、アンダースコアの8文字以内で入力してください"};
inline constexpr Refusal BadRecord       {BadRequest,       "デッキの内容が正しくありません"};
inline constexpr Refusal OutOfTurn       {BadRequest,       "対戦の順番が正しくありません"};
inline constexpr Refusal UnknownMonster  {BadRequest,       "デッキに、ゲームにいないモンスターがいます"};
inline constexpr Refusal UnknownSkill    {BadRequest,       "デッキのモンスターが、ゲームにないスキルを持っています"};
inline constexpr Refusal UnknownTactic   {BadRequest,       "デッキに、ゲームにない作戦が設定されています"};
inline constexpr Refusal UnknownOperator {BadRequest,       "デッキに、ゲームにないオペレーターが設定されています"};
inline constexpr Refusal UnknownIcon     {BadRequest,       "ゲームにないアイコンが設定されています"};
inline constexpr Refusal TooManySkills   {BadRequest,       "デッキのモンスターが、覚えられる数より多くのスキルを持っています"};
inline constexpr Refusal NoSkill         {BadRequest,       "デッキのモンスターが、スキルを1つも持っていません"};
inline constexpr Refusal UnheldSkill     {BadRequest,       "デッキのモンスターが、スキル数を超える枠にスキルを持っています"};
inline constexpr Refusal ForeignSkill    {BadRequest,       "デッキのモンスターの1つ目のスキルが、そのモンスター自身のスキルではありません"};
inline constexpr Refusal NoBuild         {BadRequest,       "デッキのモンスターの能力値は、DNAをどう組み合わせても届かない値です"};
inline constexpr Refusal RatingFromGame  {Forbidden,        "レートは対戦の結果からサーバーが決めるため、送信できません"};
inline constexpr Refusal WrongLogin      {Unauthorized,     "メールアドレスまたはパスワードが違います"};
// Thrown for a missing token and for an unknown one alike.
inline constexpr Refusal NotLoggedIn     {Unauthorized,     "もう一度ログインしてください"};
inline constexpr Refusal WrongAppKey     {Forbidden,        "このアプリからは接続できません"};
// For a path that no route covers; a path that has a route, but not for this method, gets
// `WrongMethod`.
inline constexpr Refusal NoSuchThing     {NotFound,         "お探しのデータは見つかりませんでした"};
inline constexpr Refusal NoRecord        {NotFound,         "デッキがまだ登録されていません"};
inline constexpr Refusal NoOpponent      {NotFound,         "対戦相手が見つかりませんでした"};
inline constexpr Refusal NoSuchRun       {NotFound,         "このRATE BATTLEは見つかりませんでした"};
inline constexpr Refusal WrongMethod     {MethodNotAllowed, "この操作には対応していません"};
inline constexpr Refusal HasNickName     {Conflict,         "ユーザー名は登録済みのため、変更できません"};
inline constexpr Refusal NoNickName      {Conflict,         "先にユーザー名を登録してください"};

// Unlike with `NoSuchRun`, the run is known but already closed.
inline constexpr Refusal RunOver         {Gone,             "このRATE BATTLEはすでに終了しています"};
inline constexpr Refusal Oversized       {TooLarge,         "リクエストが大きすぎます"};
inline constexpr Refusal RunUnderWay     {Locked,           "ほかのRATE BATTLEが進行中です。それを終えてから、もう一度お試しください"};
// This and the next three hold `{}`, so they need `After`: with no wait set, the player would read
// "0秒" and no Retry-After would be sent.
inline constexpr Refusal Throttled       {TooManyRequests,  "試行回数が多すぎます。{}ほど待ってからお試しください"};
inline constexpr Refusal TooManyLogins   {TooManyRequests,  "ログインの失敗が続いたため、{}ほど待ってからお試しください"};
inline constexpr Refusal TooManyMails    {TooManyRequests,  "メールの送信が続いたため、{}ほど待ってからお試しください"};
// Answers the limit on one address, where `TooManyMails` answers the limit on one client.
inline constexpr Refusal MailJustSent    {TooManyRequests,  "このアドレスには少し前にメールを送りました。届いたメールのリンクを開くか、{}ほど待ってからお試しください"};
// Stands for a standard exception that has no refusal of its own; its text goes to the log, not to
// the player.
inline constexpr Refusal Fault           {InternalError,    "サーバーでエラーが発生しました"};
inline constexpr Refusal Busy            {Unavailable,      "サーバーが混み合っています。しばらくしてからお試しください"};
inline constexpr Refusal DatabaseDown    {Unavailable,      "ただいまサーバーを利用できません。しばらくしてからお試しください"};
inline constexpr Refusal MailDown        {Unavailable,      "メールを送信できませんでした。アドレスを確かめて、しばらくしてからお試しください"};
// clang-format on

}  // namespace refusal
}  // namespace happo
