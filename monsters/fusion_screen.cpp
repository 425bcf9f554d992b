/*
 * Builds the two parent places, the preview button, the note and the start button once, and lets
 * Show decide what is visible. Widgets that take turns share a stack of fixed height: card and add
 * button, note and skill switch, prompt and start button. Show works everything out from the room,
 * the slots and the lock passed to it, so a change appears only when the owner calls it again.
 * Taps leave through the callbacks in Buttons.
 */
#include "monsters/fusion_screen.h"

#include "catalogue/sprites.h"
#include "frame/furniture.h"

namespace happo {
namespace {

// Fixed, so that nothing moves as the places fill.
constexpr float CardHeight = 556, NoteHeight = 136, StartHeight = 128;

constexpr std::string_view FusionNote =
    "親の属性・種族から新しいモンスターが生まれます\nロックすると、その親と同じ種類になります";
constexpr std::string_view AlchemyNote =
    "2体のモンスターを錬金結晶に変えます\n効果は2体のDNA・属性・種族で決まります";

}  // namespace

// The column, the frame and the card are each built inside the one before, which relies on the
// order in which the members are declared. std::bind_front stores copies of the callbacks with the
// parent number in front, so both places can share one Buttons.
FusionScreen::Place::Place(Node& row, int parent, const Buttons& buttons)
    : column(row.Column(Cat("Parent", parent), theme::Gap).Grow()),
      frame(column.Stack().Height(CardHeight)),
      O_FormulationMonster(frame, "Card", std::bind_front(buttons.info, parent),
                           std::bind_front(buttons.dna, parent)) {
  const auto choose = std::bind_front(buttons.choose, parent);
  // A tap on a filled card chooses again, as the add button does for a vacant place.
  O_FormulationMonster.node().OnTap(choose).Justify(Align::Centre);

  constexpr ButtonStyle Vacant{theme::Well.Rimmed(theme::Line, 4), theme::Body.In(theme::Gold)};
  O_FormulationMonsterAddButton =
      &frame.Button("Add", "モンスターを選ぶ", Vacant, choose).SetIcon("Icon/plus", 128).Stacked();

  O_LockButton =
      &column.Button("Lock", "ロック", theme::Secondary, std::bind_front(buttons.lock, parent))
           .SetIcon("Icon/unlock");
  // Unlocking needs no parent number, because there is only one lock for both places.
  O_AlreadyLockButton =
      &column.Button("Locked", "ロック中", theme::Selected, buttons.unlock).SetIcon("Icon/lock");
}

FusionScreen::FusionScreen(Node& screen, const Buttons& buttons) : title_(AddHeading(screen, "")) {
  auto& body = screen.ScrollList("", theme::Gap);
  body.Image("", "Reveal/seal").Grow().Tint(theme::Gold.Faded(0.45f));
  auto& parents = body.Row("", theme::Gap);
  // A deque does not move its elements when it grows at the end, so each Place stays where it was
  // built.
  for (int parent = 0; parent < ParentCount; ++parent)
    places_.emplace_back(parents, parent, buttons);
  auto& hub = parents.Stack().Float().Anchor(Align::Centre, Align::Start).Size(112).Pad(20);
  hub.Offset({0, -96}).Box(Flat(theme::Night, 56).Rimmed(theme::Gold, 4));
  emblem_ = &hub.Image("").Tint(theme::Gold);

  predict_ = &body.Button("Predict", "効果を予測する", theme::Secondary, buttons.predict)
                  .SetIcon("Icon/search");
  auto& note = body.Stack().Height(NoteHeight).Box(theme::Pane).Pad(theme::Gap);
  note_ = &note.Label("Note", theme::Body.Sized(28).In(theme::Dim).Centred());
  AddSkillSwitch(note, buttons.switch_skill);

  auto& foot = screen.Stack().Height(StartHeight);
  prompt_ = &foot.Label("Prompt", theme::Heading.Centred(), "モンスターを2体選んでください");
  O_JugeButton = &foot.Button("Start", "", theme::Primary, buttons.start);
}

// The arrows report a step of -1 or 1 and change nothing here; the new skill appears with the next
// Show.
void FusionScreen::AddSkillSwitch(Node& parent, const std::function<void(int)>& switch_skill) {
  auto& row = parent.Row("LockedSkill", theme::Gap);
  row.Button("Previous", "", theme::Secondary, std::bind_front(switch_skill, -1))
      .SetIcon("Icon/left");
  I_LockSkillImageSprite = &row.Image("Picture").Size(theme::TapSize);
  auto& texts = row.Column("", theme::Tight).Grow().Justify(Align::Centre);
  skill_caption_ = &texts.Label("Caption", theme::Caption).OneLine();
  skill_name_ = &texts.Label("Name", theme::Heading).OneLine();
  row.Button("Next", "", theme::Secondary, std::bind_front(switch_skill, 1)).SetIcon("Icon/right");
  skill_switch_ = &row;
}

void FusionScreen::Show(const PlayerState& state, const ParentSlots& slots, FusionLock lock) {
  const bool alchemy = state.CurrentRoom() == RoomKind::Alchemy;
  title_.SetText(alchemy ? "錬金" : "配合");
  emblem_->SetSprite(alchemy ? "Icon/alchemy" : "Icon/fusion");
  predict_->Show(alchemy);

  for (int parent = 0; parent < ParentCount; ++parent) {
    Place& place = places_[parent];
    const bool filled = slots[parent] != EmptyMarker;
    const bool locked = parent == lock.Formulation_LockNumber;
    // EmptyMarker is no index into the roster, so a vacant place keeps its old card contents and
    // merely hides them.
    if (filled) place.O_FormulationMonster.FormulationIsntatnUserMonsterData(state, slots[parent]);
    // The box is set on each call, locked or not, so the gold rim disappears with the lock.
    place.O_FormulationMonster.node().Show(filled).Box(locked ? theme::Pane.Rimmed(theme::Gold, 4)
                                                              : theme::Pane);
    place.O_FormulationMonsterAddButton->Show(!filled);
    // The other place still offers its button while one is locked: with parent 0 locked in a
    // fusion, place 0 shows the locked button and place 1 the open one, which moves the lock
    // there.
    place.O_LockButton->Show(!alchemy && !locked);
    place.O_AlreadyLockButton->Show(locked);
  }

  note_->SetText(alchemy ? AlchemyNote : FusionNote).Show(!lock.engaged());
  skill_switch_->Show(lock.engaged());
  // The lock's parent number is used as an index below, so it is read only while the lock is
  // engaged.
  if (lock.engaged()) {
    ShowLockedSkill(state, slots[lock.Formulation_LockNumber], lock.Formulation_LockSkillNumber);
  }

  prompt_->Show(!BothChosen(slots));
  // Also brings back the button after HideStart, as soon as both places are filled.
  O_JugeButton->SetText(alchemy ? "錬金する" : "配合する").Show(BothChosen(slots));
}

void FusionScreen::ShowLockedSkill(const RosterData& roster, int slot, int place) {
  const bool filled = slot != EmptyMarker;
  // `filled` is tested first, to keep EmptyMarker from being used as an index. No room for skills
  // changes only the caption; the skill is still looked up and shown.
  const bool no_room = filled && DB::MonsterSkillSlot[roster.UM_ID[slot]] == 0;
  skill_caption_->SetText(no_room ? "SKILL SLOT 0 : 受け継げません" : "受け継ぐスキル");
  skill_caption_->SetColor(no_room ? theme::Alarm : theme::Dim);

  // UM_SKILL is indexed by skill place first and roster slot second. A vacant parent, a lock
  // without a skill and an empty skill place all end as EmptyMarker and look the same.
  const int skill =
      filled && place != FusionLock::NoSkill ? roster.UM_SKILL[place][slot] : EmptyMarker;
  const bool none = skill == EmptyMarker;
  I_LockSkillImageSprite->SetSprite(none ? sprites::MonsterSortIcon(EmptyMarker)
                                         : sprites::SkillIcon(skill));
  skill_name_->SetText(none ? "指定なし" : DB::SkillName[skill]);
}

}  // namespace happo
