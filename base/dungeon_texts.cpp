/*
 * Turns stored records into the text for one dungeon: score and floor for some kinds, a best time
 * for time attack and rush. Both times go through TimeText, which puts a placeholder where there
 * is no record.
 */
#include "base/dungeon_texts.h"

#include "platform/rules/strings.h"
#include "savedata/progress_data.h"

namespace happo {
namespace {

constexpr std::string_view NoRecord = "記録なし";

std::string ScoreAndFloor(int score, int floor) {
  return Cat("HIGH SCORE  ", score, "\nHIGH FLOOR  ", floor, "F");
}

}  // namespace

std::string DungeonHighScoreText(const ProgressData& records, DungeonKind kind,
                                 TimeAttackMode mode) {
  switch (kind) {
    case DungeonKind::Survival:
      return ScoreAndFloor(records.Dungeon2_HighScore, records.Dungeon2_FloorHighScore);
    case DungeonKind::TimeAttack:
      return Cat("HIGH SCORE TIME  ", TimeText(records.BestTime(mode), NoRecord));
    case DungeonKind::Rush:  // keeps no score: Dungeon3_HighScore is the time attack's
      return Cat("HIGH SCORE TIME  ", TimeText(records.RUSH_TimeHighScore, NoRecord));
    case DungeonKind::Extra:
      return ScoreAndFloor(records.Dungeon5_HighScore, records.Dungeon5_FloorHighScore);
    // Serves Normal, and also any kind without a case of its own, so a new kind would show the
    // first dungeon's records until it gets one.
    default:
      return ScoreAndFloor(records.Dungeon1_HighScore, records.Dungeon1_FloorHighScore);
  }
}

std::string TimeText(float record, std::string_view none) {
  // An exact float comparison, so an empty record has to hold NoTimeRecord itself, not a value
  // computed close to it.
  return record == NoTimeRecord ? std::string(none) : SecondsText(record);
}

}  // namespace happo
