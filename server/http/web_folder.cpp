/*
 * Turns the path of a request into an open file with its headers. `ServeFile` refuses paths that
 * could leave the folder, then walks the encodings in order and hands the first usable one to
 * `Respond`, which opens that file and describes it. Nothing is kept between calls, so a changed
 * file shows at the next request.
 */
#include "server/http/web_folder.h"

#include <sys/stat.h>

#include <algorithm>

#include "server/support/text.h"

namespace happo {
namespace {

namespace fs = std::filesystem;

// clang-format off
constexpr std::pair<std::string_view, const char*> MediaTypes[] = {
    {".html",        "text/html; charset=utf-8"},
    {".js",          "text/javascript; charset=utf-8"},
    {".mjs",         "text/javascript; charset=utf-8"},
    {".css",         "text/css; charset=utf-8"},
    {".txt",         "text/plain; charset=utf-8"},
    {".json",        "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".wasm",        "application/wasm"},
    {".png",         "image/png"},
    {".webp",        "image/webp"},
    {".svg",         "image/svg+xml"},
    {".ico",         "image/x-icon"},
    {".ogg",         "audio/ogg"},
    {".mp3",         "audio/mpeg"},
    {".m4a",         "audio/mp4"},
    {".ttf",         "font/ttf"},
    {".woff2",       "font/woff2"},
};
// clang-format on

struct Encoding {
  std::string_view name;
  const char* suffix;
};

// The smallest first.
constexpr Encoding Encodings[] = {{"br", ".br"}, {"gzip", ".gz"}, {"", ""}};

const char* MediaType(const fs::path& file) {
  for (const auto& [extension, type] : MediaTypes) {
    if (file.extension() == extension) return type;
  }
  return "application/octet-stream";
}

// Takes what follows the last dot or hyphen of the stem: game.3fa9c01d.wasm has the stem
// game.3fa9c01d and gives 3fa9c01d, eight hex digits, which is just enough. Without either mark
// npos + 1 wraps to 0 and the whole stem comes back, which is refused even if it is all hex.
bool IsNamedForContent(const fs::path& path) {
  constexpr std::size_t ShortestHash = 8;
  const std::string stem = path.stem();
  const std::string hash = stem.substr(stem.find_last_of(".-") + 1);
  return hash != stem && hash.size() >= ShortestHash && IsHex(hash);
}

// A path such as game.3fa9c01d.wasm or game-3fa9c01d/main.js changes with its content, so a browser
// may keep it. It asks again about any other.
const char* CacheRule(const fs::path& path) {
  const bool lasting = IsNamedForContent(path) || IsNamedForContent(path.parent_path());
  return lasting ? "public, max-age=31536000, immutable" : "no-cache";
}

// The first entry that names the encoding decides. For br, "gzip, br;q=0.5" leaves the weight
// "q=0.5", accepted for its 5, while "br;q=0" has no digit above zero and is refused.
bool Accepts(std::string_view accepted, std::string_view encoding) {
  while (!accepted.empty()) {
    std::string_view weight = TakeUntil(accepted, ',');
    if (TrimBlanks(TakeUntil(weight, ';')) != encoding) continue;
    return weight.empty() || weight.find_first_of("123456789") != std::string_view::npos;
  }
  return false;
}

// Follows links first, so that none leads out.
bool IsFileWithin(const fs::path& folder, const fs::path& file) {
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return false;
  const fs::path real = fs::canonical(file, error);
  // Compared by path components, not as text, so that /srv/web2 does not pass for a part of
  // /srv/web.
  return !error && std::ranges::mismatch(root, real).in1 == root.end() &&
         fs::is_regular_file(real, error);
}

std::string EntityTag(const struct stat& facts) {
  return '"' + std::to_string(facts.st_mtim.tv_sec) + '.' + std::to_string(facts.st_mtim.tv_nsec) +
         '-' + std::to_string(facts.st_size) + '"';
}

std::optional<HttpResponse> Respond(const fs::path& file, const Encoding& encoding,
                                    const HttpRequest& request) {
  HttpResponse response;
  response.file.stream.reset(std::fopen((file.string() + encoding.suffix).c_str(), "rbe"));
  struct stat facts {};
  // Measured through the open stream, so that size and tag belong to the file that will be sent,
  // even if another takes its name meanwhile.
  if (!response.file.stream || fstat(fileno(response.file.stream.get()), &facts) != 0)
    return std::nullopt;
  response.file.size = facts.st_size;

  const std::string tag = EntityTag(facts);
  // The header may list several tags. The quotes are part of `tag`, so it cannot match a piece of
  // a longer one.
  if (request.headers["if-none-match"].find(tag) != std::string_view::npos)
    response.status = HttpStatus::NotModified;
  // The type comes from the name without the suffix: main.js.br is still JavaScript, and its
  // compression is told in a header of its own.
  response.headers = {{"Content-Type", MediaType(file)},
                      {"Cache-Control", CacheRule(request.path)},
                      {"ETag", tag},
                      {"Vary", "Accept-Encoding"},
                      {"X-Content-Type-Options", "nosniff"}};
  if (!encoding.name.empty()) response.headers.emplace_back("Content-Encoding", encoding.name);
  return response;
}

}  // namespace

std::optional<HttpResponse> ServeFile(const fs::path& folder, const HttpRequest& request) {
  // "/." covers both the way up and hidden files.
  if (!request.path.starts_with('/') || request.path.find("/.") != std::string::npos)
    return std::nullopt;
  const std::string file =
      folder.string() + request.path + (request.path.ends_with('/') ? "index.html" : "");
  // The plain file must exist even when a compressed one beside it is sent.
  if (!IsFileWithin(folder, file)) return std::nullopt;

  for (const Encoding& encoding : Encodings) {
    const bool usable =
        encoding.name.empty() || (Accepts(request.headers["accept-encoding"], encoding.name) &&
                                  IsFileWithin(folder, file + encoding.suffix));
    if (usable) return Respond(file, encoding, request);
  }
  return std::nullopt;
}

}  // namespace happo
