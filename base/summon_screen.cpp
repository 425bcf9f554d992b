/*
 * Turns pages of posters, one per summon pool, and sells a draw from the pool on show.
 * Checking_GachaNumber is the state the steps share: SwitchGacha sets it and redraws the counts
 * and the offer, and Ask and Draw work out the pool from it again. A purchase runs from the buy
 * button through Ask, the question and Draw to the reveal, and then back to SwitchGacha for the
 * new counts.
 */
#include "base/summon_screen.h"

#include "catalogue/sprites.h"
#include "monsters/book_monster_info.h"
#include "platform/rules/numbers.h"
#include "platform/tween.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int PageCount = 1 + FamilyCount;
constexpr float PageStride = 900;
constexpr float SlideSeconds = 0.1f;

constexpr Slots<Element, PageCount> Hues{Element::Dark,  Element::Light, Element::Dark,
                                         Element::Water, Element::Earth, Element::Fire};

// Page 0 has no family set and so draws from all monsters; page 3 gives family 2.
SummonPool PoolOf(int page) {
  return page == 0 ? SummonPool{} : SummonPool{MonsterFamily{page - 1}};
}

std::string NameOf(SummonPool pool) {
  return Cat(pool.family ? FamilyName(*pool.family) : "全種族", "召喚");
}

// The rarest kind of one element, for a poster.
int StarOf(SummonPool pool, Element element) {
  // Tuples compare from left to right and false sorts before true, so the smallest rank is in the
  // pool, then of the element, then of the lowest DB::MonsterRarity. Ties go to the lowest kind
  // for a family but, through the minus sign, to the highest for the pool of all: of 12 and 40, a
  // family shows 12 and page 0 shows 40. If the pool lacks the element, another of its kinds is
  // shown.
  const auto rank = [&](int kind) {
    return std::tuple(!pool.Contains(kind), DB::MonsterElement[kind] != element,
                      DB::MonsterRarity[kind], pool.family ? kind : -kind);
  };
  return std::ranges::min(DB::MonsterRarity.keys(), {}, rank);
}

void AddPoster(Node& strip, int page) {
  const SummonPool pool = PoolOf(page);
  const Element hue = Hues[page];
  const theme::ElementColors& colors = theme::Elements[Code(hue)];
  auto& poster = strip.Column(Cat("Page", page), theme::Margin).Offset({page * PageStride, 0});
  poster.Box(theme::Pane.Filled(colors.dark, theme::Surface).Rimmed(colors.main, 3));
  poster.Pad(theme::Margin).Justify(Align::Centre);
  poster.Label("Name", theme::Display.In(colors.light), NameOf(pool)).OneLine();

  auto& stars = poster.Stack().Height(480);
  stars.Image("", "Reveal/rays").Float().Size(840).Tint(colors.main.Faded(0.6f));
  for (int side : {-1, 1}) {
    const int kind = StarOf(pool, Element{Wrap(Code(hue) + 2 * side, ElementCount)});
    stars.Image("", sprites::MonsterImage(kind))
        .Size(270)
        .Offset({side * 245.f, -30})
        .Rotate(side * 9.f);
  }
  stars.Image("", sprites::MonsterImage(StarOf(pool, hue))).Size(380);
  poster.Label("Text", theme::Body.Centred(), "まだ仲間でないモンスターが\n必ず1体現れます");
}

}  // namespace

SummonScreen::SummonScreen(BaseFrame& frame, BookMonsterInfo& monster_info)
    : frame_(frame),
      monster_info_(monster_info),
      screen_(frame.AddScreen("Summons")),
      O_GachaButtons(screen_.Stack().Grow().Clip().Stack("Strip")),
      stock_(screen_.Column("", theme::Tight).Box(theme::Pane).Pad(32, 20)),
      pager_(screen_, PageCount, [this](int step) { SwitchGacha(step); }),
      summon_(screen_, "召喚する", "すべて召喚しました", [this] { Ask(); }),
      O_GachaCheck(frame.services(), "GachaCheck", "召喚する"),
      reveal_(frame.services()) {
  for (int page = 0; page < PageCount; ++page) AddPoster(O_GachaButtons, page);
  auto& counts = stock_.Row();
  collected_ = &counts.Label("Collected", theme::Body.In(theme::Dim)).Grow();
  T_LastCount = &counts.Label("LastCount", theme::Heading.In(theme::Gold));
  collection_ = &stock_.Bar("", theme::Gold);
}

void SummonScreen::OpneGacha(std::function<void()> on_back) {
  frame_.CallScreen(screen_, "MONSTER GACHA", std::move(on_back));
  // A step of 0 keeps the page but reads the counts afresh, which may have changed since the last
  // visit.
  SwitchGacha(0);
}

void SummonScreen::SwitchGacha(int num) {
  Checking_GachaNumber = Wrap(Checking_GachaNumber + num, PageCount);
  pager_.ShowPage(Checking_GachaNumber);
  // Page 2 moves the strip to -1800, which cancels its poster's own offset of 1800.
  O_GachaButtons.routines().Restart(
      MoveTo(O_GachaButtons, {-PageStride * Checking_GachaNumber, 0}, SlideSeconds, ease::Linear));

  const SummonPool pool = PoolOf(Checking_GachaNumber);
  const int locked = pool.CountLocked(frame_.userData()), size = pool.Size();
  collected_->SetText(Cat("仲間  ", size - locked, " / ", size));
  T_LastCount->SetText(Cat("残り", locked));
  // The cast comes before the division, as whole numbers would give 0 until the pool was complete:
  // 3 of 12 gives 0.25.
  collection_->GlideTo(static_cast<float>(size - locked) / size);
  summon_.Offer(pool.Price(), locked == 0);
}

void SummonScreen::Ask() {
  const SummonPool pool = PoolOf(Checking_GachaNumber);
  O_GachaCheck.Ask(Cat(pool.Price(), "ダイアを消費して\n", NameOf(pool), "を行いますか？"),
                   [this] { Draw(); });
}

void SummonScreen::Draw() {
  const Services& services = frame_.services();
  const Summoned summoned =
      Summon(services.userData, PoolOf(Checking_GachaNumber), services.db, services.random);
  if (summoned.sale == Sale::TooDear) frame_.MassagePopUp(Message::NotEnoughDiaToUnlock);
  if (summoned.sale != Sale::Bought) return;
  // The kind is captured by value, because the view is opened by a callback and `summoned` ends
  // with this function.
  reveal_.Play({.open_view =
                    [this, kind = summoned.kind] {
                      monster_info_.OpneInfo(kind);
                      return SummonReveal::MonsterPrize(kind);
                    },
                .rare = !SummonReveal::MonsterPrize(summoned.kind).badge.empty()});
  SwitchGacha(0);
  frame_.DiaUI();
}

}  // namespace happo
