#include "platform/save_keeper.h"

#include "platform/widgets.h"

namespace happo {
namespace {

constexpr double RetrySeconds = 2;
// A notice cannot be closed before it could be read: the tap that was on its way as it appeared
// would otherwise close it unseen.
constexpr double ReadingSeconds = 3;
// A player who closed the notice while writes still fail is told again after this long.
constexpr double ReminderSeconds = 30;

constexpr std::string_view CouldNotSave =
    "セーブできませんでした。端末の空き容量を確認してください。"
    "保存できるまで自動でやり直します。";

}  // namespace

SaveKeeper::SaveKeeper(Storage& storage, Node& layer)
    : storage_(storage),
      notice_(layer.Stack("SaveNotice").SafeArea().Pad(theme::Margin).Hide()),
      retry_(layer.scheduler()),
      reading_(layer.scheduler()),
      reminder_(layer.scheduler()) {
  auto& banner = notice_.Row("", theme::Gap).Anchor(Align::Fill, Align::Start);
  banner.Box(theme::Danger.box).Pad(theme::Margin).Block();
  text_ = &banner.Label("Text", theme::Body).Grow();
  close_ = &banner.Button("Close", "とじる", theme::Secondary, [this] { Close(); }).Centre();

  Storage::Contents contents = storage.Load();
  store_ = Store{std::move(contents.values)};
  if (contents.set_aside) {
    Tell(
        "セーブデータを読み込めなかったため、最初から始めます。"
        "元のデータは別の名前で残してあります。");
  }
}

// Every frame that changed the save commits at its end, so a kill undoes at most the frame under
// way. While writes fail, only the retry and a flush try again.
void SaveKeeper::EndFrame() {
  if (store_.flushed() || (store_.changed() && !failing_)) Commit();
}

void SaveKeeper::Commit() {
  const bool was_failing = std::exchange(failing_, !store_.Commit(storage_));
  retry_.StopAll();
  if (failing_) retry_.After(RetrySeconds, [this] { store_.Flush(); });

  if (failing_ && !was_failing) {
    Tell(CouldNotSave);
  } else if (!failing_ && was_failing) {
    reminder_.StopAll();
    notice_.Hide();
  }
}

void SaveKeeper::Tell(std::string_view text) {
  text_->SetText(text);
  notice_.Show();
  close_->Hide();
  reading_.StopAll();
  reading_.After(ReadingSeconds, [this] { close_->Show(); });
}

void SaveKeeper::Close() {
  notice_.Hide();
  reminder_.StopAll();
  reminder_.After(ReminderSeconds, [this] {
    if (failing_) Tell(CouldNotSave);
  });
}

}  // namespace happo
