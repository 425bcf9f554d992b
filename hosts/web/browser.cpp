#include "hosts/web/browser.h"

#include "hosts/common/http.h"
#include "hosts/common/pixel_rect.h"
#include "platform/settings.h"

namespace happo {

// A save that is set aside, or none, leaves the whole size at 0, so the first commit writes it
// whole.
Storage::Contents BrowserStorage::Load() {
  page::ReadSave();
  const std::string text = page::Receive();
  const Json changes = ParseJson(page::Receive());
  const Json json = text.empty() ? Json::object() : ParseJson(text);
  if (!json.is_object()) {
    page::SetSaveAside();
    return {.set_aside = true};
  }
  const auto take = [](const Json& json, StoredValues& values) {
    for (const auto& [key, value] : json.items()) {
      if (auto stored = ToStoredValue(value)) values.insert_or_assign(key, *std::move(stored));
    }
  };
  take(json, saved_);
  if (changes.is_object()) {
    take(changes, saved_);
    take(changes, unwritten_);
  }
  whole_size_ = text.size();
  return {saved_};
}

// Changes that fail to be written stay in unwritten_, harmlessly: the next commit holds them again.
// The changes are written first, so a whole save that fails, or is cut short, loses nothing.
bool BrowserStorage::Commit(const StoredValues& changes) {
  for (const auto& [key, value] : changes) {
    saved_.insert_or_assign(key, value);
    unwritten_.insert_or_assign(key, value);
  }
  const std::string text = JsonText(ToJson(unwritten_));
  if (!page::WriteSave(text, false)) return false;
  if (text.size() * 4 > whole_size_) {
    const std::string whole = JsonText(ToJson(saved_));
    if (page::WriteSave(whole, true)) {
      unwritten_.clear();
      whole_size_ = whole.size();
    }
  }
  return true;
}

// With no address among the settings, the bare path leads to the page's own origin.
void BrowserBackend::Send(Request request, OnAnswer on_answer) {
  const HttpRequest http = ToHttp(request, settings::ArenaUrl);
  Json json{{"url", http.url}, {"method", http.method}, {"headers", http.headers}};
  if (!http.body.empty()) json["body"] = http.body;
  callbacks_.push_back(std::move(on_answer));
  page::Fetch(JsonText(json), HttpTimeout.count());
}

void BrowserBackend::Deliver() {
  for (int status; !callbacks_.empty() && (status = page::NextAnswer()) >= 0;) {
    const Answer answer = ToAnswer(status, page::Receive());
    const OnAnswer on_answer = std::move(callbacks_.front());
    callbacks_.pop_front();
    if (on_answer) on_answer(answer);
  }
}

Record BrowserBackend::LoadLogin() {
  page::ReadLogin();
  return ToRecord(ParseJson(page::Receive()));
}

void BrowserBackend::SaveLogin(const Record& login) { page::WriteLogin(JsonText(ToJson(login))); }

BakedTypeface::BakedTypeface(std::string_view advances_json) {
  for (const Json& entry : ParseJson(advances_json)) {
    advances_.emplace(entry[0].get<std::uint32_t>(), entry[1].get<float>());
  }
}

float BakedTypeface::Advance(char32_t character) const {
  const auto found = advances_.find(character);
  return found == advances_.end() ? 1 : found->second;
}

void BrowserKeyboard::Open(std::string_view text, TextKind kind, Rect field) {
  const PixelRect at = ToPixels(field, viewport_);
  page::OpenKeyboard(text, static_cast<int>(kind), at.left, at.top, at.width(), at.height());
}

}  // namespace happo
