// The last step of a departure: three monsters, from the catalogue or from those kept.
#pragma once

#include "base/base_frame.h"
#include "base/catalogue_pages.h"
#include "base/kept_list.h"
#include "frame/choice.h"
#include "savedata/monster.h"

namespace happo {

class BookMonsterInfo;
struct RunData;
class TutorialController;

class PartyChoice {
 public:
  // Chooses into `choice`.
  PartyChoice(Node& column, BaseFrame& frame, RunData& choice, BookMonsterInfo& monster_info,
              std::function<void()> on_start);

  void Opne();
  void OfferHighlights(TutorialController& tutorial) const;

 private:
  struct Place {
    Node* frame;
    Image* icon;
    Label* name;
  };

  Slots<Place, PartySize> AddPlaces(Node& column);
  void ShowList(bool kept);
  void SetInspecting(bool inspecting);
  void Choose(int starter);
  void UnSetSortie(int place);
  void ShowParty();

  BaseFrame& frame_;
  UserData& userData_;
  RunData& choice_;
  Slots<Place, PartySize> Null_SetSorties_Prefab;
  Choice MonserListSwichbutton;
  Button& inspect_;
  Node& MonserList_DEFAULT;
  Node& MonserList_KEEP;
  Node& foot_;  // the catalogue's pager beside the start, which leaves its pictures more room
  CataloguePages pages_;
  KeptList kept_;
  Label& T_IMMonsterAtention;
  Button* start_;
  bool inspecting_ = false;  // a tap on the catalogue opens a monster instead of choosing it
};

}  // namespace happo
