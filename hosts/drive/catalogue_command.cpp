// The `catalogue` command: every table under its name, the weight tables as they are built in.
#include "catalogue/db.h"
#include "hosts/drive/commands.h"
#include "platform/rules/strings.h"

namespace happo::commands {
namespace {

// An empty table still answers as {}, because the rows start as an object and not as null.
Json Rows(const auto& table) {
  Json rows = Json::object();
  // JSON keys are text, so each number is spelled out: the row for key 7 goes under "7".
  for (int key : table.keys()) rows[Cat(key)] = table[key];
  return rows;
}

}  // namespace

Json Catalogue(Driver&, std::string_view) {
  // The tables are read through a DB made here, and the driver is not asked for one.
  const DB db;
  // clang-format off
#define TABLE(name) {#name, Rows(db.name)}
  // TABLE spells its argument twice, as the text of the key and as the member of db, so the name
  // in the answer cannot drift from the table it shows. A list of pairs that each begin with a
  // string becomes a JSON object.
  Json tables = {
      TABLE(SkillType), TABLE(SkillPoint), TABLE(SkillInfo), TABLE(SkillName), TABLE(SkillElement),
      TABLE(SkillAutoCategory),
      TABLE(MonsterName), TABLE(MonsterElement), TABLE(MonsterFamily), TABLE(MonsterSkillSlot),
      TABLE(DNAName), TABLE(DNAType1), TABLE(DNAType2), TABLE(DNAAmount1), TABLE(DNAAmount2),
      TABLE(ItemName), TABLE(ItemInfoName), TABLE(ItemInfo), TABLE(EXTRAItemName), TABLE(EXTRAItemInfo),
      TABLE(SupportSkill_Name), TABLE(SupportSkill_Info), TABLE(CrystalTypeName),
      TABLE(AutoSetting_Name), TABLE(AutoSetting_Info), TABLE(AutoSetting_EnemyTarget), TABLE(AutoSetting_ArryTarget),
      TABLE(AutoSetting_TargetName), TABLE(AutoSetting_SkillCategoryName),
      TABLE(OperatorDungeonMAXStamina), TABLE(OperatorDungeonInfo), TABLE(OperatorArenaInfo),
      TABLE(DungeonInfo), TABLE(FloorInfo),
      TABLE(MissionInfo), TABLE(MissionReward), TABLE(MissionRewardType),
      TABLE(SurveySubject), TABLE(SurveyContents), TABLE(SurveyFrom), TABLE(NoteTitle), TABLE(NoteContent),
      TABLE(MassageLine), TABLE(GoddesMassageLine), TABLE(Tutorial2_Line_1),
      TABLE(AutoSetting_Tutorial_01), TABLE(AutoSetting_Tutorial_02),
      TABLE(MonsterRare), TABLE(DNARare), TABLE(ItemRare), TABLE(EXTRAItemRare), TABLE(RoomRare), TABLE(NoteRare),
      TABLE(MonsterLoteNull), TABLE(SkillLoteNull), TABLE(DNALoteNull),
  };
#undef TABLE
  // clang-format on
  for (Stat stat : Stats)
    tables[Cat("MonsterStatusRank", StatKeyword(stat))] = Rows(DB::MonsterStatusRank[Code(stat)]);
  // An array of tables gets one entry for each element, numbered from 0: "Tutorial_Line_0",
  // "Tutorial_Line_1" and so on.
  for (std::size_t step = 0; step < DB::Tutorial_Line.size(); ++step) {
    tables[Cat("Tutorial_Line_", step)] = Rows(DB::Tutorial_Line[step]);
  }
  // The tables sit one level down, so that the "ok" which RunCommand adds stays apart from their
  // names.
  return {{"tables", tables}};
}

}  // namespace happo::commands
