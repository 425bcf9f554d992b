// The text of every numbered message.
#include "catalogue/db.h"

namespace happo {
namespace {

using enum Message;

// Each message number is paired with its Japanese text in a constant row, and the text column
// becomes the table DB::MassageLine. The texts are fixed and have no places to fill in, so figures
// in them repeat values kept elsewhere: the tutorial message names 3500 Dia, which is the reward
// of mission 0, and the elixir message names the 5 levels that the temple's own description gives.
// Change such a figure in both places.
struct MessageRow {
  Message id;
  // Points into a string literal, which lives as long as the program, so nothing here has to be
  // freed. Two ids may share a text: NotEnoughDia and NotEnoughDiaToUnlock read the same, so the
  // text cannot tell which message was meant.
  std::string_view text;
};

// clang-format off
constexpr MessageRow Rows[] = {
  {ChooseAction,         "行動を選択してください"},
  {ChooseEnemy,          "[敵のみ選択可]   対象を選択してください"},
  {ChooseAlly,           "[味方のみ選択可]   対象を選択してください"},
  {ChooseOtherAlly,      "[他の味方のみ選択可]   対象を選択してください"},
  {ConfirmSetSkill,      "このスキルをセットしますか？"},
  {PassiveSkill,         "自動発動スキルです。使用できません"},
  {ConfirmUseSkill,      "スキルを使用しますか"},
  {ChooseActor,          "行動者を選択してください"},
  {PressBattle,          "戦闘を開始する場合[Battle]を選択してください"},
  {Rested,               "休憩が完了しました\n全モンスターのHPが [対象のPOW*3] 回復しました"},
  {FullyHealed,          "モンスターのHPが最大まで回復しました"},
  {NoPotion,             "ポーションが足りません"},
  {NotEnoughDia,         "ダイアが足りません"},
  {PartyFull,            "既に3体出撃設定済みです\n出撃設定済みのモンスターを解除してからお試しください"},
  {PartyIncomplete,      "モンスターが3体セットされていません"},
  {ConfirmTakeItem,      "このアイテムを獲得しますか？"},
  {ItemTaken,            "アイテムを獲得しました"},
  {LevelRaised,          "モンスターのLEVELが上昇しました"},
  {MonsterDiscarded,     "モンスターが破棄されました"},
  {NoItem,               "アイテムが足りません"},
  {RosterFull,           "所持可能モンスターの上限です\n召喚する場合はモンスター詳細の Discard でモンスターの破棄を行ってください"},
  {NoLevelSeed,          "レベルノタネが足りません"},
  {NotEnoughDiaToUnlock, "ダイアが足りません"},
  {OperatorUnlocked,     "オペレーターをアンロックしました"},
  {ItemUnlocked,         "アイテムをアンロックしました"},
  {InBattle,             "戦闘中"},
  {MonsterInherited,     "モンスターを継承しました"},
  {ThreeOrFewerMonsters, "所持モンスターが3体以下の為実行できません"},
  {ClosedDuringTutorial, "チュートリアル中は開けません"},
  {VideoWatched,         "動画視聴が完了しました"},
  {FinishBattleFirst,    "戦闘終了まで隣の部屋に移動できません"},
  {TakeItemFirst,        "アイテムを獲得するまで隣の部屋に移動できません"},
  {NoMeat,               "コンガリニクが足りません"},
  {StaminaRestored,      "STAMINAが最大値まで回復しました"},
  {TutorialCleared,      "インストール頂き誠にありがとうございます!!\n [TUTORIAL] 突破 !! \n 3500ダイアは [MISSION] から受け取り可能です"},
  {VideoFailed,          "広告の再生に失敗しました\nダイアを200個受け取りました"},
  {KeepSlotAdded,        "KEEP SLOT枠が1つ増えました"},
  {ElixirUsed,           "全モンスターのLEVELを+5しました\n全モンスターのHPが最大値まで回復しました"},
  {RankAtMaximum,        "RANKは最高値です(最高RANKはXXX)"},
  {RankRaised,           "RANK UP が完了しました"},
  {KeepMonsterAdded,     "KEEP MONSTER枠が1つ増えました"},
  {MissionRewardTaken,   "MISSION 報酬を受け取りました"},
  {CrystalsFull,         "これ以上錬金結晶を所持できません"},
  {TwoMonstersNeeded,    "モンスターが2体セットされていません"},
  {FourOrFewerMonsters,  "所持モンスターが4体以下の為実行できません"},
  {TacticUnlocked,       "戦術をアンロックしました"},
  {Offline,              "インターネットに接続されていません"},
  {MailSent,             "記入された Address 宛に送信しました\n\n※送信まで時間が掛かる場合があります"},
  {CheckInput,           "失敗しました\n正しく入力されているかご確認ください"},
  {LoggedIn,             "ログインに成功しました"},
  {AgreeToTerms,         "利用規約に同意してください"},
  {InvalidCharacters,    "使用できない文字が含まれています\n\n使用可能な文字は半角英数またはハイフン、アンダースコアです"},
  {NickNameRegistered,   "ユーザーネームの登録を完了しました"},
  {NameTooLong,          "最大8文字まで登録可能です"},
  {DeckSaved,            "DECK の登録が完了しました"},
  {IconSet,              "ICONをセットしました"},
  {UpdateRequired,       "アプリが最新versionではありません\nストアから最新versionへ更新後、再度お試しください"},
  {Purchased,            "購入を完了しました"},
};
// clang-format on

}  // namespace

// With constinit the build fails if the table cannot be made at compile time. It is therefore
// complete before any code runs, and other start-up code may read it without caring about the
// order of initialisation.
constinit const TextTable DB::MassageLine = Column<Rows, &MessageRow::text>();

}  // namespace happo
