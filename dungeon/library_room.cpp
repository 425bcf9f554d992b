/*
 * Offers the notes drawn for a library and lets the party read one. Two views share the screen,
 * the list of offers and the opened sheet, and one is hidden while the other shows. Opening a note
 * is what resolves the room, so the choice is final from that tap on.
 */
#include "dungeon/library_room.h"

#include "dungeon/room_emblem.h"
#include "frame/novel.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr Color Sepia = Rgb(0x3d2814);
constexpr BoxStyle Parchment{Rgb(0xf0e2bc), Rgb(0xcdb27c), theme::Corner, Rgb(0x8a6a3c), 4};

}  // namespace

LibraryRoom::LibraryRoom(DungeonFrame& frame)
    : frame_(frame), userData_(frame.services().userData) {
  Node& screen = frame.AddScreen(DungeonScreen::Library, "Library", "書庫");

  O_Notes = &screen.Column("Notes", theme::Gap).Grow();
  O_Notes->Add<RoomEmblem>("", RoomKind::Library);
  O_Notes->Label("Prompt", theme::Body.Centred(), "読みたい紙片を1枚選んでください")
      .Pad(theme::Gap);
  for (int offer = 0; offer < OffersPerRoom; ++offer) {
    auto& row = O_Notes->Row(Cat(offer), theme::Margin).Box(theme::Card).Pad(36);
    // The rows are built once but each library draws new notes, so the note is looked up at the
    // tap and not when the row is made.
    row.OnTap([this, offer] { OpneNote(userData_.LibraryNote[offer]); });
    O_LibraryNotePanel[offer] = {&row.Image("Icon").Size(96),
                                 &row.Label("Title", theme::Heading).Grow()};
    row.Image("More", "Icon/right").Size(32).Tint(theme::Dim);
  }

  O_NotePanel = &screen.Stack("Note").Grow();
  auto& sheet = O_NotePanel->Column("", theme::Margin).Anchor(Align::Fill, Align::Centre);
  sheet.Box(Parchment).Pad(40);
  sheet.Image("", "Icon/scroll").Size(96).Tint(Sepia.Faded(0.6f));
  T_NoteTitle = &sheet.Label("Title", theme::Title.In(Sepia).Centred());
  page_ = &sheet.ScrollList("Page").AtLeast(0, 280);
  T_NoteContent = &page_->Label("Text", theme::Heading.In(Sepia));
  // Closing goes back through the frame, not to the list, since one note is all the party may
  // read.
  sheet.Button("Close", "とじる", theme::Secondary, [&frame] { frame.BackButton(); });
}

void LibraryRoom::OpneLibrary() {
  // The last library may have been left with its sheet open, so both views are set each time.
  O_Notes->Show();
  O_NotePanel->Hide();
  for (int offer = 0; offer < OffersPerRoom; ++offer) {
    O_LibraryNotePanel[offer].InstantNoteData(userData_.LibraryNote[offer]);
  }
  frame_.CallScreen(DungeonScreen::Library);
}

void LibraryRoom::NotePanel::InstantNoteData(int ID) const {
  NoteTitle->SetText(DB::NoteTitle[ID]);
  // The ID alone decides the look: 0 to 9 give a gold scroll, 10 to 19 the edit icon, and 20 and
  // up the book. The tint below uses the same limits and must change with them.
  NoteIcon->SetSprite(ID < 10 ? "Icon/scroll" : ID < 20 ? "Icon/edit" : "Icon/book");
  NoteIcon->Tint(ID < 10 ? theme::Gold : ID < 20 ? theme::Health : theme::Diamond);
}

void LibraryRoom::OpneNote(int ID) {
  O_Notes->Hide();
  O_NotePanel->Show();
  // The page is shared by all notes and may still be scrolled down from the one before.
  page_->ScrollToTop();
  frame_.services().se.CallMessageSound();
  // Restart ends the typing of an earlier note, and the title then runs beside the content.
  O_NotePanel->routines().Restart(Novel(std::string(DB::NoteContent[ID]), *T_NoteContent));
  O_NotePanel->routines().Start(Novel(std::string(DB::NoteTitle[ID]), *T_NoteTitle));
  // Resolved and saved as the note opens, not as it closes, so closing the game while reading does
  // not give a second choice.
  userData_.ResolveRoom();
  frame_.SaveRun();
}

}  // namespace happo
