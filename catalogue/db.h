// The catalogue: all master data. The fixed tables are static, so rules read them as
// DB::SkillPoint[id] without an object. Only the weight tables change; they live in the one DB that
// lasts as long as the game runs.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogue/codes.h"
#include "catalogue/ids.h"
#include "catalogue/items.h"
#include "catalogue/messages.h"
#include "catalogue/table.h"
#include "catalogue/weight_table.h"

namespace happo {

using TextTable = Table<std::string_view>;

class DB {
 public:
  static constexpr int UAM_MaxCount = 6;        // crystals a player can hold
  static constexpr int DataItemcount = 3;       // items below this are used up
  static constexpr int DataArtifactCount = 33;  // all items, those three included

  // By skill.
  static const Table<happo::SkillType> SkillType;
  static const Table<int> SkillPoint;  // uses per battle
  static const TextTable SkillName, SkillInfo;
  static const Table<Element>
      SkillElement;  // only its mark: each routine names the element of its damage
  static const Table<happo::SkillAutoCategory> SkillAutoCategory;

  // By monster kind.
  static const TextTable MonsterName;
  static const Table<Element> MonsterElement;
  static const Table<happo::MonsterFamily> MonsterFamily;
  static const std::array<Table<int>, StatCount> MonsterStatusRank;  // [Code(stat)][kind]
  static const Table<int> MonsterSkillSlot;
  static const Table<int>
      MonsterRarity;  // the built-in weights of MonsterRare; no fusion-only kinds

  // By DNA, with a row for the empty place. A type is a stat's keyword, "ALL" or "Null".
  static const TextTable DNAName, DNAType1, DNAType2;
  static const Table<int> DNAAmount1, DNAAmount2;

  // By Item. ItemName breaks long names in two for a tile; ItemInfoName is on one line.
  static const TextTable ItemName, ItemInfoName, ItemInfo;
  static const TextTable EXTRAItemName, EXTRAItemInfo;

  // By SupportSkill, with a row for the empty place; by a crystal's Element.
  static const TextTable SupportSkill_Name, SupportSkill_Info;
  static const TextTable CrystalTypeName;

  // By tactic; the labels by AutoTargetRule and by SkillAutoCategory.
  static const TextTable AutoSetting_Name, AutoSetting_Info;
  static const Table<AutoTargetRule> AutoSetting_EnemyTarget, AutoSetting_ArryTarget;
  static const TextTable AutoSetting_TargetName, AutoSetting_SkillCategoryName;

  // By Operator. The texts list one ability a line.
  static const Table<int> OperatorDungeonMAXStamina;
  static const TextTable OperatorDungeonInfo, OperatorArenaInfo;

  static const TextTable DungeonInfo;  // by DungeonInfoKey()
  static const TextTable FloorInfo;    // by the floor's Element, and DeepFloorInfo
  static constexpr int DeepFloorInfo = 7;

  static const TextTable MissionInfo;
  static const Table<int> MissionReward, MissionRewardType;
  static const TextTable SurveySubject, SurveyContents;
  static const Table<Operator> SurveyFrom;
  static const TextTable NoteTitle, NoteContent;

  static const TextTable MassageLine;  // by Message
  static const TextTable GoddesMassageLine;

  // Dialogues, by line.
  static const std::array<TextTable, 14>
      Tutorial_Line;                        // [tutorial step][line]; the last step has none
  static const TextTable Tutorial2_Line_1;  // the guide to the dungeon screen
  static const TextTable AutoSetting_Tutorial_01, AutoSetting_Tutorial_02;

  // A caller refills a weight table, reshapes it and draws. It keeps those weights until the next
  // refill.
  WeightTable MonsterRare, DNARare, ItemRare, EXTRAItemRare, RoomRare, NoteRare;
  WeightTable MonsterLoteNull, SkillLoteNull, DNALoteNull;  // all 0 after a refill

  DB() { AllDicSet(); }

  void AllDicSet();
  void Dic_MonsterRare();
  void Dic_DNARare();
  void Dic_ItemRare();
  void Dic_EXTRAItemRare();
  void Dic_RoomRare();
  void Dic_NoteRare();
  void Dic_MonsterLoteNull();
  void Dic_SkillLoteNull();
  void Dic_DNALoteNull();

  int MonsterLottery(Random& random) const { return MonsterRare.Draw(random); }
  int DNALottery(Random& random) const { return DNARare.Draw(random); }
  int FormulationMonsterLottery(Random& random) const { return MonsterLoteNull.Draw(random); }
  int FormulationSkillLottery(Random& random) const { return SkillLoteNull.Draw(random); }
  int FormulationDNALottery(Random& random) const { return DNALoteNull.Draw(random); }
  int ChestItemLottery(Random& random) const { return ItemRare.Draw(random); }
  int ChestEXTRAItemLottery(Random& random) const { return EXTRAItemRare.Draw(random); }
  RoomKind RoomLottery(Random& random) const { return RoomKind{RoomRare.Draw(random)}; }
  int LibraryNoteLottery(Random& random) const { return NoteRare.Draw(random); }

  // The index of the first greatest or least of one or more values.
  static int GetMax(std::span<const int> values);
  static int GetMin(std::span<const int> values);

  // The percentage by which one DNA, or the empty place, changes a stat.
  static int DNAPercent(int dna, Stat stat);

  // The mode matters only to a time attack.
  static int DungeonInfoKey(DungeonKind kind, TimeAttackMode mode);
};

}  // namespace happo
