// What the goddess says at the base, and the two talks of the old soldier who sells tactics.
#include "catalogue/db.h"

namespace happo {
namespace {

struct GoddessLine {
  int id;
  std::string_view text;
};

// clang-format off
constexpr GoddessLine Goddess[] = {
  // Greetings and hints.
  {  0, "おかえりなさい。\n今日はどの階まで潜りますか？"},
  {  1, "動画を見るとダイアがもらえます。\n30分に1度、覗いてみてくださいね"},
  {  2, "これまでの記録は [DATA] にあります。\n私もよく読み返しているんですよ"},
  {  3, "配合を重ねるほどBONUSが育ちます。\n急がば配合、です"},
  {  4, "特別な2体をロックせずに配合すると、\n見たことのない子が生まれるとか"},
  {  5, "行き詰まったら、\nオペレーターを替えてみませんか？"},
  {  6, "SURVIVALで倒れた子は戻りません。\n控えの仲間を多めに集めましょう"},
  {  7, "音量や戦闘の速さは、\n歯車の設定から変えられますよ"},
  // In the shop.
  { 50, "MONSTER GACHA で召喚した子は、\n調査の最初から連れて行けます"},
  // For whoever keeps on tapping her: she ends by joining as an operator.
  {100, "……あの。\nさっきから、どうされました？"},
  {101, "そんなに何度もつつかれると、\n羽がくすぐったいです"},
  {102, "もしかして……\n私を誘ってくださっているのですか？"},
  {103, "いけません。\n女神は留守を守るものですから"},
  {104, "……でも、本当は。\n見送るたびに、羨ましかったのです"},
  {105, "ゲートの向こうを、\n私もこの目で見てみたい"},
  {106, "分身を1人こしらえれば、\nお留守番は何とかなりますね"},
  {107, "決めました。\n私も調査にご一緒します！"},
  {108, "オペレーター「MEGAMI」です。\n配合と召喚はお任せください！"},
};

constexpr std::string_view SoldierInTheDungeon[] = {
  "....",
  "おい、そこのあんた。",
  "そう身構えるな。モンスターじゃない。",
  "....",
  "ほう。こんな深くまで来て、まだ立っているか。",
  "俺はしがない老兵だ。あんたのところの女神とは、古い知り合いでな。",
  "昔は俺も、この迷宮の調査をしていた。",
  "ゲートが開いたのは、今度が初めてじゃないのさ。あいつは覚えちゃいないがな。",
  "さて、あんたの戦いは見せてもらった。",
  "モンスターはよく育っている。",
  "だが、任せたときの動きがなっちゃいない。",
  "どいつもこいつも、最初のスキルを振り回すだけだ。",
  "足りないのは「戦術」だよ。",
  "誰を狙うか。いつ癒やすか。先に力を溜めるか。",
  "1体ずつ決めておけば、号令なしでも隊は動く。",
  "俺の頭には、そいつが19通り入っている。",
  "教えてやってもいい。",
  "ただし、タダとはいかん。ダイアをもらう。",
  "ずいぶん貯め込んでいるようじゃないか。音で分かる。",
  "おっと、今は財布をしまっておけ。ここは講義には向かん。",
  "あんたが拠点に戻ったら、教えに行ってやる。",
  "それまでは、今の調査に集中しろ。",
  "じゃあな。生きて帰れよ。",
};

constexpr std::string_view SoldierAtTheBase[] = {
  "....",
  "よう。生きて帰ったな。",
  "約束どおり、「戦術」を教えに来た。",
  "....",
  "女神のやつ、俺の顔を見て「どこかでお会いしましたっけ」だとさ。",
  "....",
  "まあいい。商売の話だ。",
  "[SHOP] の [TACTICS] に、俺の戦術を並べておいた。",
  "覚えた戦術は、戦闘前の「出撃準備」で1体ずつ設定できる。",
  "戦術について詳しく知りたければ、[DATA] を見ろ。",
  "それからもう1つ。「アリーナ」にも話を通しておいた。",
  "継承したモンスターで、ほかの調査員と腕を競う場所だ。",
  "あそこでは号令が届かん。戦術がすべてを決める。",
  "今日から出入りは自由だ。いい戦いを見せてくれ。",
};
// clang-format on

}  // namespace

constinit const TextTable DB::GoddesMassageLine = Column<Goddess, &GoddessLine::text>();
constinit const TextTable DB::AutoSetting_Tutorial_01 = Numbered<SoldierInTheDungeon>();
constinit const TextTable DB::AutoSetting_Tutorial_02 = Numbered<SoldierAtTheBase>();

}  // namespace happo
