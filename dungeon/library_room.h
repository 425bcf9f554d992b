// A library: three notes, of which the party has time to read one.
#pragma once

#include "dungeon/dungeon_frame.h"

namespace happo {

class LibraryRoom {
 public:
  explicit LibraryRoom(DungeonFrame& frame);

  void OpneLibrary();

 private:
  struct NotePanel {
    Image* NoteIcon;
    Label* NoteTitle;

    void InstantNoteData(int ID) const;
  };

  void OpneNote(int ID);

  DungeonFrame& frame_;
  UserData& userData_;
  Node *O_Notes, *O_NotePanel;
  Slots<NotePanel, OffersPerRoom> O_LibraryNotePanel;
  ScrollList* page_;
  Label *T_NoteTitle, *T_NoteContent;
};

}  // namespace happo
