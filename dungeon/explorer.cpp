/*
 * Carries a tap on a room through to its effect. RoomButton either opens the party's own room or
 * checks that the party may leave and that a passage exists, then MoveMap takes the step, enters
 * the room and saves. Rooms fall into two groups: some are resolved on arrival, and the others set
 * Dungeon_CanMoveFlag to Blocked, which makes later steps end in RefuseMove.
 */
#include "dungeon/explorer.h"

#include "dungeon/party_screen.h"
#include "dungeon/rules/rooms.h"
#include "dungeon/rules/travel.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "monsters/monster_menu.h"
#include "savedata/user_data.h"

namespace happo {

Explorer::Explorer(DungeonFrame& frame, TutorialController& tutorial, MonsterMenu& monsters,
                   PartyScreen& party)
    : frame_(frame),
      services_(frame.services()),
      userData_(services_.userData),
      tutorial_(tutorial),
      monsters_(monsters),
      party_(party),
      chest_(frame, tutorial),
      temple_(frame, [&monsters](int slot) { monsters.OpneInfo(slot); }),
      library_(frame),
      dungeonIvent(frame, tutorial) {}

// The result is true just when MoveMap ran, and the map slides on that. A tap towards a room
// without a passage does nothing and gives no message.
bool Explorer::RoomButton(int step) {
  if (step == 0) {
    OpneOwnRoom();
  } else if (userData_.Dungeon_CanMoveFlag != MoveState::Free) {
    RefuseMove();
  } else if (HasPassage(userData_, step)) {
    MoveMap(userData_.Dungeon_Position + step);
    return true;
  }
  return false;
}

// Serves both a tap on the party's own room and the first entry into a room that holds the party.
// Kinds without a case of their own open the fusion screen.
void Explorer::OpneOwnRoom() {
  if (!CanActHere(userData_)) return;
  switch (userData_.CurrentRoom()) {
    case RoomKind::Battle:
    case RoomKind::Boss:
      return party_.OpneSortie();
    case RoomKind::Chest:
      return chest_.OpneChestPanel();
    case RoomKind::Temple:
      return temple_.OpneEXTRAItemPanel();
    case RoomKind::Library:
      return library_.OpneLibrary();
    default:
      return monsters_.OpneFusion();
  }
}

// Says what has to be done first. In a room of another kind the tap is refused without a message.
void Explorer::RefuseMove() {
  const RoomKind room = userData_.CurrentRoom();
  if (room == RoomKind::Battle || room == RoomKind::Boss) {
    frame_.MassagePopUp(Message::FinishBattleFirst);
  } else if (room == RoomKind::Chest) {
    frame_.MassagePopUp(Message::TakeItemFirst);
  }
}

void Explorer::MoveMap(int position) {
  services_.se.CallDungeonMoveSound();
  // StepTo comes before EnterRoom, which reads the party's new room. A true result means that the
  // step hurt, so it is heard and felt.
  if (StepTo(userData_, position)) {
    services_.se.CallEffectSound(SE::HurtSound);
    frame_.Shake();
  }
  EnterRoom();
  // Saved last, so that the step and what the room did on entry are stored together.
  frame_.SaveRun();
}

// Fusion and alchemy rooms work on every visit. An empty room does nothing, and the rest act just
// while their position is not yet marked as done.
void Explorer::EnterRoom() {
  const RoomKind room = userData_.CurrentRoom();
  if (room == RoomKind::Fusion) {
    monsters_.EnterFusionRoom();
    tutorial_.BeginIfAt(Lesson::Fusion);
  } else if (room == RoomKind::Alchemy) {
    monsters_.EnterAlchemyRoom();
  } else if (room != RoomKind::Empty && !userData_.IsDone(userData_.Dungeon_Position)) {
    EnterFreshRoom();
  }
}

void Explorer::EnterFreshRoom() {
  switch (userData_.CurrentRoom()) {
    case RoomKind::Rest:
      RestStart();
      return userData_.ResolveRoom();
    case RoomKind::Summon:
      MonsterSummon();
      return userData_.ResolveRoom();
    case RoomKind::Event:
      // The room is resolved as soon as the question is on screen, not when it is answered. From
      // then on IventNumber alone keeps the question open, which is why ResumeRoom goes to the
      // event and not through EnterRoom.
      dungeonIvent.CallIvent();
      return userData_.ResolveRoom();
    case RoomKind::Chest:
      // Chest, temple and library contents are drawn here, once, before the room opens. Opening it
      // again by a tap shows what was drawn, without a new draw.
      SetChestItem(userData_, services_.db, services_.random);
      tutorial_.BeginIfAt(Lesson::Chest);
      break;
    case RoomKind::Temple:
      SetEXTRAItem(userData_, services_.db, services_.random);
      services_.se.CallEffectSound(SE::HealSound);
      break;
    case RoomKind::Library:
      SetLibraryNote(userData_, services_.db, services_.random);
      break;
    default:
      // Battle and boss rooms come this way: nothing to prepare, but they block the party and open
      // the sortie screen below.
      break;
  }
  // The other rooms hold the party until it has dealt with them.
  userData_.Dungeon_CanMoveFlag = MoveState::Blocked;
  OpneOwnRoom();
}

void Explorer::RestStart() {
  Rest(userData_);
  services_.se.CallEffectSound(SE::HealSound);
  frame_.MassagePopUp(Message::Rested);
}

// The caller resolves the room whatever comes out of this, so a full roster or a lack of meat uses
// the room up as well.
void Explorer::MonsterSummon() {
  switch (Summon(userData_, services_.db, services_.random)) {
    case SummonOutcome::Summoned:
      return monsters_.MonsterSummonEffect();
    case SummonOutcome::RosterFull:
      return frame_.MassagePopUp(Message::RosterFull);
    case SummonOutcome::NoMeat:
      return frame_.MassagePopUp(Message::NoMeat);
  }
}

}  // namespace happo
