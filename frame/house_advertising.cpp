/*
 * Plays a short built-in film as a rewarded video and reports its course through AdEvent. Load
 * makes the video ready, Show uses that up, builds the player and starts Film, and Film raises
 * EarnedReward once the whole cast has been shown. The close button works throughout and stops the
 * routines, so closing early raises Closed with no reward before it.
 */
#include "frame/house_advertising.h"

#include <cmath>

#include "catalogue/db.h"
#include "catalogue/sprites.h"
#include "platform/widgets.h"

namespace happo {
namespace {

constexpr float SecondsEach = 1.2f;
constexpr std::array Cast{227, 28, 214, 35, 208};
// Five monsters at 1.2 seconds each make 6 seconds; a longer cast lengthens the film and its
// countdown together.
constexpr float FilmSeconds = SecondsEach * Cast.size();

class HouseVideo : public RewardedVideo {
 public:
  HouseVideo(Node& screen, bool available, std::function<void(AdEvent)> on_event)
      : screen_(screen), available_(available), raise_(std::move(on_event)) {}

  ~HouseVideo() override {
    // The player hangs in the screen's tree and may already be gone, so it is removed only if it
    // still exists.
    if (const auto player = player_.lock()) player->Remove();
  }

  void Load(std::string_view /*test_device*/) override {
    // The answer is left to a routine, so that the caller is not called back in the middle of its
    // own Load.
    routines_.After(0, [this] {
      loaded_ = available_;
      raise_(loaded_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
    });
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    // Each load is good for one showing. A second Show without another Load raises FailedToShow
    // and builds nothing.
    if (!std::exchange(loaded_, false)) return raise_(AdEvent::FailedToShow);
    Build();
    raise_(AdEvent::Opening);
    routines_.Start(Film());
  }

 private:
  void Build() {
    auto& player = screen_.Stack("Video").Box(theme::Sky).Block();
    player_ = player.Watch();
    // Added before the column, so that it lies behind the text and the picture.
    backdrop_ = &player.Stack();

    auto& column = player.Column("", theme::Margin).SafeArea().Pad(theme::Margin * 2);
    auto& top = column.Row();
    top.Label("Sponsor", theme::Caption, "PR  八方迷宮 調査団").Grow();
    countdown_ = &top.Label("Countdown", theme::Heading.Right()).OneLine();
    progress_ = &column.Bar("Progress", theme::Gold);

    auto& scene = column.Column("", theme::Margin).Grow().Justify(Align::Centre);
    // The book and the summons count only the kinds that can be summoned.
    scene.Label(
        "Slogan", theme::Display.Sized(56),
        Cat(CatalogueMonsterCount, "種の仲間と、\n配合でしか会えない", FusionOnlyCount, "種"));
    picture_ = &scene.Image("Monster").Size(520);
    name_ = &scene.Label("Name", theme::Title.Centred()).OneLine();

    hint_ = &column.Label("Hint", theme::Caption.Centred(), "途中でとじるとダイアは受け取れません");
    close_ = &column.Button("Close", "とじる", theme::Secondary, [this] { Close(); });
  }

  Routine Film() {
    // The countdown runs beside the introductions below, and both take FilmSeconds.
    routines_.Start(Tween(FilmSeconds, ease::Linear, [this](float t) { ShowTime(t); }));
    for (int id : Cast) {
      Introduce(id);
      co_await Seconds{SecondsEach};
    }
    hint_->SetText("ご視聴ありがとうございました");
    close_->SetStyle(theme::Primary);
    raise_(AdEvent::EarnedReward);
  }

  void Introduce(int id) {
    const theme::ElementColors& colors = theme::Elements[Code(DB::MonsterElement[id])];
    backdrop_->Box({Mix(colors.dark, colors.main, 0.3f), theme::Night});
    name_->SetText(DB::MonsterName[id]).SetColor(colors.light);
    // Each picture starts at 0.6 of its size and springs to full size in 0.4 seconds, well before
    // the next one is due.
    picture_->SetSprite(sprites::MonsterImage(id)).Scale(0.6f);
    routines_.Start(ScaleTo(*picture_, 1, 0.4f, ease::Overshoot));
  }

  void ShowTime(float fraction) {
    // Rounding up keeps the countdown from reaching 0 early: at 0.9 of the film 0.6 seconds are
    // left, shown as 1. At the end the text changes instead.
    const auto seconds_left = static_cast<int>(std::ceil(FilmSeconds * (1 - fraction)));
    countdown_->SetText(fraction < 1 ? Cat("あと", seconds_left, "秒") : "視聴完了");
    progress_->SetFill(fraction);
  }

  void Close() {
    // The routines write to the player's widgets, so they have to stop before it is removed.
    routines_.StopAll();
    player_.lock()->Remove();
    raise_(AdEvent::Closed);
  }

  Node& screen_;
  bool available_;
  bool loaded_ = false;
  std::function<void(AdEvent)> raise_;
  std::weak_ptr<Node> player_;
  Node* backdrop_ = nullptr;
  Image* picture_ = nullptr;
  Label *name_ = nullptr, *countdown_ = nullptr, *hint_ = nullptr;
  Bar* progress_ = nullptr;
  Button* close_ = nullptr;
  // Declared last, so it is destroyed before the members that its routines use.
  Routines routines_{screen_.scheduler()};
};

}  // namespace

std::unique_ptr<RewardedVideo> HouseAdvertising::CreateVideo(
    std::string_view unit_id, Node& screen, std::function<void(AdEvent)> on_event) {
  // With advertising switched off or no unit id, a video is still made, but its Load answers
  // FailedToLoad. The switch is read here once, so a later change does not reach this video.
  return std::make_unique<HouseVideo>(screen, switched_on_ && !unit_id.empty(),
                                      std::move(on_event));
}

}  // namespace happo
