/*
 * Lets the player fill the places of a party from two lists, the catalogue and the kept monsters.
 * The party itself lives in choice_, which belongs to the caller: Choose and UnSetSortie change
 * it, and ShowParty draws the places from it and covers the kept rows when no more may join. Opne
 * must run at each visit, since the dungeon in choice_ decides whether kept monsters are allowed.
 */
#include "base/party_choice.h"

#include "base/fittings.h"
#include "base/rules/run_choice.h"
#include "catalogue/sprites.h"
#include "frame/furniture.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "monsters/book_monster_info.h"
#include "platform/tween.h"
#include "savedata/user_data.h"

namespace happo {

// The order of the members is also the order on the screen. foot_ has to exist before pages_,
// which is given its address, and the start button is added to it in the body, after pages_ is
// built.
PartyChoice::PartyChoice(Node& column, BaseFrame& frame, RunData& choice,
                         BookMonsterInfo& monster_info, std::function<void()> on_start)
    : frame_(frame),
      userData_(frame.userData()),
      choice_(choice),
      Null_SetSorties_Prefab(AddPlaces(column)),
      MonserListSwichbutton(column, "Tabs", {{"Catalogue", "図鑑"}, {"Kept", "継承"}},
                            [this](int tab) { ShowList(tab == 1); }),
      inspect_(MonserListSwichbutton.row().Button("Inspect", "詳細", theme::Secondary,
                                                  [this] { SetInspecting(!inspecting_); })),
      MonserList_DEFAULT(AddPanel(column, "Catalogue")),
      MonserList_KEEP(AddPanel(column, "Kept")),
      foot_(column.Row("", theme::Gap)),
      pages_(
          MonserList_DEFAULT, frame.services(),
          [this, &monster_info](int kind) {
            // While inspecting, a tap opens the monster's page and leaves the party as it is. The
            // kept list needs no such mode, because its rows have an info button.
            inspecting_ ? monster_info.OpneInfo(kind) : Choose(kind);
          },
          &foot_),
      kept_(
          MonserList_KEEP, userData_, [this](int slot) { Choose(KeptStarter + slot); },
          [&monster_info](int slot) { monster_info.OpneIMInfo(slot); }),
      T_IMMonsterAtention(MonserList_KEEP.Label("Note", theme::Body.In(theme::Alarm).Centred(),
                                                "※このダンジョンでは継承モンスター出撃不可")) {
  inspect_.SetIcon("Icon/search", 40).Width(201);
  start_ =
      &AddMainButton(foot_, "Start", "出発", std::move(on_start)).SetIcon("Icon/gate", 72).Grow();
}

void PartyChoice::OfferHighlights(TutorialController& tutorial) const {
  for (int i = 0; i < PartySize; ++i) {
    tutorial.PointAt(Highlight::MonsterList, pages_.cell(i));  // a new player owns the first three
    tutorial.PointAt(Highlight::PartyPlaces, *Null_SetSorties_Prefab[i].frame);
  }
  tutorial.PointAt(Highlight::DepartButton, *start_);
}

// Runs inside the constructor's initialiser list, before the later members exist. It may therefore
// use only `column`, and its taps use `this` later on.
Slots<PartyChoice::Place, PartySize> PartyChoice::AddPlaces(Node& column) {
  auto& row = column.Grid("Party", PartySize, theme::Gap);
  Slots<Place, PartySize> places;
  for (int place = 0; place < PartySize; ++place) {
    auto& frame = row.Column(Cat("Place", place), 2).Pad(theme::Tight, 6);
    frame.OnTap([this, place] { UnSetSortie(place); });
    places[place] = {&frame, &frame.Image("Icon").Size(84),
                     &frame.Label("Name", theme::Small.Centred()).OneLine()};
  }
  return places;
}

void PartyChoice::Opne() {
  T_IMMonsterAtention.Show(KeptLimit(choice_.Dungeon_Type) == 0);
  pages_.Opne();
  MonserListSwichbutton.Light(0);
  ShowList(false);
  ShowParty();
}

void PartyChoice::ShowList(bool kept) {
  MonserList_DEFAULT.Show(!kept);
  // The pager is switched by itself, as hiding the catalogue's panel does not take it along.
  pages_.pager().Show(!kept);
  MonserList_KEEP.Show(kept);
  inspect_.Enable(!kept);
  // Each change of list ends the inspecting, so that the first tap afterwards chooses a monster.
  SetInspecting(false);
}

void PartyChoice::SetInspecting(bool inspecting) {
  inspecting_ = inspecting;
  inspect_.SetStyle(inspecting ? theme::Selected : theme::Secondary);
}

void PartyChoice::Choose(int starter) {
  // One number covers both lists: a catalogue monster goes by its kind, and kept slot 2 by
  // KeptStarter + 2. The result is the place that was filled, or nothing when there was no room,
  // and then the party stays undrawn.
  const std::optional<int> filled = SortireSet(choice_, starter);
  if (!filled) return frame_.MassagePopUp(Message::PartyFull);
  Shake(*Null_SetSorties_Prefab[*filled].frame);
  frame_.services().se.CallShakeSound();
  ShowParty();
}

void PartyChoice::UnSetSortie(int place) {
  // The other places do not move up, so a gap can remain in the middle. A tap on an empty place
  // just writes the marker again.
  choice_.UseMonsterID[place] = EmptyMarker;
  ShowParty();
}

void PartyChoice::ShowParty() {
  for (int place = 0; place < PartySize; ++place) {
    // Kept starters are turned into their kind here, so that the picture and the name can be
    // looked up alike for both lists.
    const int kind = KindOfStarter(userData_, choice_.UseMonsterID[place]);
    const bool empty = kind == EmptyMarker;
    const auto& [frame, icon, name] = Null_SetSorties_Prefab[place];
    frame->Box(empty ? theme::Well.Rimmed(theme::Line, 2) : theme::Chosen.Rimmed(theme::Gold, 3));
    frame->Silent(empty);
    icon->SetSprite(sprites::MonsterSortIcon(kind));
    // The marker of an empty place has a picture but must not be used to look up a name.
    name->SetText(empty ? "出撃枠" : DB::MonsterName[kind])
        .SetColor(empty ? theme::Dim : theme::Ink);
  }
  // Adding or removing a monster can change whether another kept one may join, so the rows are
  // rebuilt after every change.
  kept_.OpneIMMonstarList(!TakesAnotherKept(choice_));
}

}  // namespace happo
