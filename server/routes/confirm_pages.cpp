/*
 * Builds whole HTML pages in memory from a fixed head and the pieces given. The two public
 * functions make only the content and hand it to one shared function, which adds the frame and the
 * headers, so both pages go out under the same policy.
 */
#include "server/routes/confirm_pages.h"

#include "platform/rules/strings.h"

namespace happo {
namespace {

// The html element stays open to the end of the page, and body is never written, because HTML lets
// those tags be left out.
constexpr std::string_view Head = R"(<!doctype html>
<html lang="ja">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>八方迷宮</title>
<style>
  * { box-sizing: border-box }
  body { margin: 0; padding: 12vh 16px 16px; background: #12101f; color: #f4f0ff; font: 16px/1.7 system-ui, sans-serif }
  main { max-width: 420px; margin: auto; padding: 24px; background: #221e3a; border: 1px solid #564a8c; border-radius: 16px }
  header { color: #ffc857; font-weight: bold; letter-spacing: .2em }
  h1 { margin: 4px 0 16px; font-size: 22px }
  p, label { color: #a79fcb }
  [role=alert] { color: #ffd07a }
  input, button { width: 100%; min-height: 52px; margin-top: 8px; padding: 0 14px; border-radius: 12px; font: inherit }
  input { background: #12101f; color: inherit; border: 1px solid #564a8c }
  button { background: #ffc857; color: #12101f; border: 0; font-weight: bold }
</style>
)";

HttpResponse Page(std::string_view title, const std::string& content) {
  // The policy blocks scripts, images and whatever else it does not name, so a page that gains one
  // needs a change here. Inline style is let through for the block in `Head`. Nothing is stored,
  // since the password form carries its token.
  return {.headers = {{"Content-Type", "text/html; charset=utf-8"},
                      {"Cache-Control", "no-store"},
                      {"Referrer-Policy", "no-referrer"},
                      {"Content-Security-Policy",
                       "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                       "frame-ancestors 'none'"}},
          .body = Cat(Head, "<main>\n<header>八方迷宮</header>\n<h1>", title, "</h1>\n", content,
                      "</main>\n")};
}

}  // namespace

// The hidden field sends the token back with the new password. An empty complaint leaves the alert
// paragraph empty.
HttpResponse PasswordPage(std::string_view token, std::string_view complaint) {
  // clang-format off
  return Page("パスワードの設定", Cat(
      "<form method=\"post\" action=\"confirm\">\n"
      "<input type=\"hidden\" name=\"token\" value=\"", token, "\">\n"
      "<label>新しいパスワード（", ShortestPassword, "文字以上）\n"
      "<input type=\"password\" name=\"password\" autocomplete=\"new-password\" required autofocus"
      " minlength=\"", ShortestPassword, "\"></label>\n"
      "<p role=\"alert\">", complaint, "</p>\n"
      "<button>設定する</button>\n"
      "</form>\n"));
  // clang-format on
}

HttpResponse NoticePage(std::string_view title, std::string_view text) {
  // The full stop is added here, so `text` comes without one.
  return Page(title, Cat("<p>", text, "。</p>\n"));
}

}  // namespace happo
