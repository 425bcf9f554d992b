/*
 * Holds the chance encounters of a run as a table of texts, each with the function that plays out
 * its outcome. A number from DrawEncounter selects an entry through EncounterOf. The entry's
 * function changes the PlayerState directly, drawing its luck from the given Random, and returns
 * the text that tells the player what happened. The upper bound of Random::Range is taken as
 * exclusive throughout.
 */
#include "dungeon/rules/encounters.h"

#include "dungeon/rules/rooms.h"
#include "dungeon/rules/vitals.h"
#include "platform/rules/random.h"
#include "platform/rules/strings.h"

namespace happo {
namespace {

constexpr int TacticianFloor = 30;
constexpr int TacticianDia = 5000;

constexpr int GrinningFace = 183;
constexpr int JoinersDNA = 50;  // ALL+6%
// The graveyard draws its kind from 0 to 279.
constexpr int GraveyardKinds = 280;

// Gives a slot from 0 to UM_Count - 1, so the roster must hold at least one monster.
int AnyMonster(const PlayerState& state, Random& random) { return random.Range(0, state.UM_Count); }

std::string_view NameOf(const PlayerState& state, int slot) {
  return DB::MonsterName[state.UM_ID[slot]];
}

// The new monster is made with five times the floor, 60 on floor 12, and gets its DNA before it is
// enlisted. The result is that of Enlist, which the graveyard uses to report a full roster.
bool Join(PlayerState& state, int kind) {
  Monster joiner = NewMonster(kind, state.Dungeon_Floor * 5);
  joiner.DNA[0] = JoinersDNA;
  return state.Enlist(joiner);
}

std::string SpringTrap(PlayerState& state) {
  HurtEveryone(state);
  return "罠だった\n全てのモンスターは[対象のHP/10]のダメージを受けた";
}

// Takes all the stamina, however much is left. The goods must bring their own particle, and a
// number if there is one, since only the verb follows them.
std::string PayStaminaFor(PlayerState& state, std::string_view goods) {
  state.Dungeon_Stamina = 0;
  return Cat("取引が完了した\nSTAMINAが0になった\n", goods, "貰った");
}

// Even odds between two level seeds and two potions. The DB goes unused here, as in several
// others, because all the outcomes share one signature for the table.
std::string TradeSupplies(PlayerState& state, DB&, Random& random) {
  const bool seeds = random.Range(0, 2) == 1;
  state.UserItem[seeds ? Item::LevelSeed : Item::Potion] += 2;
  return PayStaminaFor(state, Cat(DB::ItemName[seeds ? Item::LevelSeed : Item::Potion], "を2個"));
}

std::string TradeTreasure(PlayerState& state, DB& db, Random& random) {
  const Item item = DrawTreasure(state, db, random);
  GainItem(state, item);
  return PayStaminaFor(state, Cat(DB::ItemName[item], "を"));
}

// With up to nine monsters the three outcomes are equally likely. From ten on the draw is only 0
// or 1, so the joining case is not reached.
std::string HumourTheFace(PlayerState& state, DB&, Random& random) {
  const bool may_join = state.UM_Count < 10;
  switch (random.Range(0, may_join ? 3 : 2)) {
    case 0:
      state.Dungeon_Stamina = 0;
      return "提案に応じた\nSTAMINAが0になった";
    case 1:
      state.Dungeon_Stamina = state.Dungeon_MAXStamina;
      return "提案に応じた\nSTAMINAが最大値まで回復した";
    default:
      Join(state, GrinningFace);
      return "提案に応じた\nワラウカオが仲間になった";
  }
}

std::string TouchThePot(PlayerState& state, DB&, Random& random) {
  if (random.Range(0, 2) == 1) {
    state.Dungeon_Stamina = 0;
    return "STAMINAが0になった";
  }
  const int slot = AnyMonster(state, random);
  // On floor 20 this is 60: HP gains 60 and each other stat 600, each held to its own maximum.
  const int points = state.Dungeon_Floor * 3;
  for (Stat stat : Stats) {
    int& bonus = state.UM_BONUS[stat][slot];
    bonus = std::min(bonus + (stat == Stat::HP ? points : points * 10), MaxBonus(stat));
  }
  // Called once after the loop, when all the bonuses are in place.
  state.MonsterStatusMath(slot);
  return Cat(NameOf(state, slot), "の全てのBONUSが + ", points, " された");
}

std::string HumourTheRiddler(PlayerState& state, DB&, Random& random) {
  // Of the four draws 0 and 1 raise the maximum, 2 and 3 lower it, which makes even odds.
  const bool rises = random.Range(0, 4) < 2;
  state.Dungeon_MAXStamina += rises ? 1 : -1;
  return rises ? "STAMINAの最大値が1上昇した" : "STAMINAの最大値が1減少した";
}

std::string EnterThePortal(PlayerState& state, DB&, Random& random) {
  const bool trap = random.Range(0, 2) == 1;
  const int slot = AnyMonster(state, random);
  const int levels = state.Dungeon_Floor;
  AddLevels(state, slot, trap ? -levels : levels);
  const std::string change = Cat(NameOf(state, slot), "のLEVELが ", levels);
  if (!trap) return Cat("異界の影響を受けて帰還した\n", change, " 上昇した");
  // A loss of levels can leave the current HP above the maximum, so it is cut down after AddLevels
  // has run.
  state.UM_HP[slot] = std::min(state.UM_HP[slot], state.UM_MAXHP[slot]);
  return Cat("罠だった\n", change, " 減少した");
}

// Five or more monsters always spring the trap. Below that the copy gets a tenth of the level and
// of each bonus, rounded down, so level 47 gives 4; the skills and the first DNA entry are taken
// over whole.
std::string LookInTheMirror(PlayerState& state, DB&, Random& random) {
  if (state.UM_Count >= 5) return SpringTrap(state);
  const int slot = AnyMonster(state, random);
  const Monster model = state.RosterMonster(slot);
  Monster copy{.ID = model.ID,
               .LEVEL = model.LEVEL / 10,
               .SkillCount = model.SkillCount,
               .SKILL = model.SKILL};
  copy.DNA[0] = model.DNA[0];
  for (Stat stat : Stats) copy.BONUS[stat] = model.BONUS[stat] / 10;
  state.Enlist(copy);
  return Cat("鏡によって\n", NameOf(state, slot), "の小さなコピーが誕生した");
}

std::string VisitTheGraveyard(PlayerState& state, DB&, Random& random) {
  switch (random.Range(0, 3)) {
    case 0: {
      const int kind = random.Range(0, GraveyardKinds);
      // When the roster has no place the kind drawn is lost, and the player sees only the message
      // that it is full.
      if (!Join(state, kind)) return std::string(DB::MassageLine[Message::RosterFull]);
      return Cat("まだ生きているモンスターを発見した\n", DB::MonsterName[kind], " が仲間になった");
    }
    case 1:
      return SpringTrap(state);
    default: {
      const int slot = AnyMonster(state, random);
      state.UM_HP[slot] = 1;
      return Cat("罠だった\n", NameOf(state, slot), "のHPが1になった");
    }
  }
}

// clang-format off
constexpr std::string_view Trade      = "モンスターが取引を提案してきた\n提案を受けますか?";
constexpr std::string_view NoTrade    = "取引は成立しなかった\nモンスターは帰っていった";
constexpr std::string_view Proposal   = "モンスターが何かを提案してきた。\n何を言っているかさっぱりだが、応じますか？";
constexpr std::string_view NoProposal = "提案に応じなかった\nモンスターは帰っていった";

// The position in the table is the encounter's number. Each row gives the picture, the question, a
// line of speech, the text for a refusal and the function for acceptance. The speech is empty for
// the pot, the portal, the mirror and the graveyard.
constexpr std::array<Encounter, 8> Encounters{{
  {"MonsterImage/271", Trade, "オマエのSTAMINA全部....交換....良いITEMと...", NoTrade, TradeSupplies},
  {"MonsterImage/144", Trade, "私のトッテオキと、君のSTAMINA、交換しないか?", NoTrade, TradeTreasure},
  {"MonsterImage/183", Proposal, "カ、カカカカ カカカカカカ....　キィ", NoProposal, HumourTheFace},
  {"MonsterImage/111", "マジックポッドが置いてある\n罠の可能性があります。\nそれでも触れますか?", "",
   "モンスターは帰っていった", TouchThePot},
  {"MonsterImage/274", Proposal,
   "49274c4c20494e435245415345204f5220444543524541534520594f5552205354414d494e41204d4158494d554d0d0a",
   NoProposal, HumourTheRiddler},
  {"Event/0", "異界のポータルが開かれている\n罠の可能性があります。\nそれでもポータルへ入りますか?", "",
   "ポータルは消滅した", EnterThePortal},
  {"Event/1", "部屋には大きな鏡が設置されている\n罠の可能性があります。\nそれでも鏡を覗きますか?", "",
   "鏡は割れて粉々になった", LookInTheMirror},
  {"Event/2", "モンスターの墓地がある\n罠の可能性があります。\nそれでも訪れますか?", "",
   "墓地は煙と共に消滅した", VisitTheGraveyard},
}};
// clang-format on

}  // namespace

// DrawEncounter draws below EncounterCount, so the table's size and that count must change
// together.
static_assert(Encounters.size() == EncounterCount);

// The number is used as an index without a check, so it must be from 0 to 7.
const Encounter& EncounterOf(int number) { return Encounters[number]; }

int DrawEncounter(Random& random) { return random.Range(0, EncounterCount); }

// Only tests the conditions and takes no dia. Exactly 5000 dia on floor 30 is enough, as long as
// the tactics are still at the locked stage.
bool MeetsTactician(const PlayerState& state) {
  return state.UnlockTacticsFlag == TacticsStage::Locked && state.UserDia >= TacticianDia &&
         state.Dungeon_Floor >= TacticianFloor;
}

}  // namespace happo
