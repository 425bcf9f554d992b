/*
 * Steps through a fixed table of introduction pages in a single pop-up. ArenaOpning is both the
 * way in and the action of the next button: each call shows the page at ArenaOpningStep and moves
 * the step on, until a call finds no page left, closes the pop-up and saves that the introduction
 * was seen.
 */
#include "arena/menu/opening_pages.h"

#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

struct Page {
  std::string_view title;
  std::string_view pictures;  // between blanks
  std::string_view text;
};

// clang-format off
constexpr Page Pages[] = {
    {"アリーナへようこそ", "Arena/trophy",
     "ここは、迷宮を生き抜いたモンスターたちが\n強さを競う闘技場です。\n"
     "ほかのプレイヤーのデッキに挑みましょう。"},
    {"デッキを組もう", "Operator/0 MonsterSortIcon/000 MonsterSortIcon/001 MonsterSortIcon/002",
     "オペレーター1人と、継承したモンスター3体で\nデッキを組みます。\n"
     "モンスターは全員 <color=#ffc857>LEVEL 100</color> で戦います。"},
    {"勝負を決めるのは戦術", "Icon/tactics Icon/auto",
     "戦闘はすべて自動で進みます。\nスキルに合った<color=#ffc857>戦術</color>を選びましょう。\n"
     "30 ROUNDで決着しなければ引き分けです。"},
    {"RATE BATTLE", "Icon/swords Icon/dia",
     "参加費 <color=#ffc857>500 ダイア</color>で、\n順位の近いプレイヤーと5連戦。\n"
     "1勝ごとに <color=#ffc857>150 ダイア</color>を獲得できます。"},
    {"頂点をめざそう", "RatingBand/0 RatingBand/1 RatingBand/2 RatingBand/3 RatingBand/4",
     "勝てばレートが上がり、負ければ下がります。\n格上に勝つほど、大きく上がります。\n"
     "上位100人はランキングに名前が載ります。"},
};
// clang-format on
constexpr int PageCount = std::size(Pages);

}  // namespace

OpeningPages::OpeningPages(const Services& services)
    : userData_(services.userData), ArenaOpningPanel(services, "ArenaOpening") {
  Node& window = ArenaOpningPanel.window();
  title_ = &ArenaOpningPanel.AddTitle("").SetColor(theme::Gold);
  pictures_ = &window.Row("Pictures", theme::Gap).Height(280).Justify(Align::Centre);
  text_ = &window.Label("Text", theme::Body.Centred()).Height(170);
  count_ = &window.Label("Page", theme::Caption.Centred());
  next_ = &AddMainButton(window, "Next", "", [this] { ArenaOpning(); });
}

void OpeningPages::ArenaOpning() {
  // The step is raised after its old value is passed on. The first call shows page 0 and leaves 1;
  // with five pages the fifth call leaves 5, and the sixth goes on to close.
  if (ArenaOpningStep < PageCount) return ShowPage(ArenaOpningStep++);
  ArenaOpningPanel.Close();
  // Set only after the last page, so an introduction broken off earlier is not recorded as seen.
  userData_.ArenaFirstAwake = true;
  userData_.ArenaDeck_SAVE();
}

void OpeningPages::ShowPage(int number) {
  const Page& page = Pages[number];
  title_->SetText(page.title);
  text_->SetText(page.text);
  count_->SetText(Cat(number + 1, " / ", PageCount));
  next_->SetText(number + 1 < PageCount ? "つぎへ" : "はじめる");

  const std::vector<std::string_view> sprites = Split(page.pictures, ' ');
  // Keeps the row within 680 before gaps. One picture gets 280, two get 170 because 340 is capped,
  // four get exactly 170, and five shrink to 136.
  const float size = std::min(sprites.size() == 1 ? 280.f : 170.f, 680.f / sprites.size());
  pictures_->Clear();
  for (std::string_view sprite : sprites) {
    // Only sprites under Icon/ are tinted gold; the others are given White.
    pictures_->Image("", sprite).Size(size).Tint(sprite.starts_with("Icon/") ? theme::Gold : White);
  }
  ArenaOpningPanel.OpningOpne();
}

}  // namespace happo
