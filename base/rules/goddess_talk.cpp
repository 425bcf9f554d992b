/*
 * Picks her line from the count of words so far, before that count advances, so the last joining
 * line comes from the same call that unlocks her.
 */
#include "base/rules/goddess_talk.h"

#include "platform/rules/random.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int GreetingCount = 8;
constexpr int FirstJoiningLine = 100, LastJoiningLine = 108;

}  // namespace

int GoddessTalk::GoddesTouch(int num) {
  const int line = num == AnyLine ? ChooseLine() : num;
  // The 109th call raises 108 to 109 and gets here. Calls for a fixed line count too.
  if (++GoddesFlagCount > LastJoiningLine) {
    GoddesFlagCount = 0;
    userData_.Unlock_Operator[Operator::Megami] = true;
    userData_.UnLock_Operator_SAVE();
  }
  return line;
}

int GoddessTalk::ChooseLine() {
  const bool joining =
      GoddesFlagCount >= FirstJoiningLine && !userData_.Unlock_Operator[Operator::Megami];
  return joining ? GoddesFlagCount : random_.Range(0, GreetingCount);
}

}  // namespace happo
