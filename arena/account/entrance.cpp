/*
 * Builds the screen for a player without a log-in: a poster with the arena's title and emblems,
 * then a pane with two buttons. It keeps no state; each callback is moved into its button.
 */
#include "arena/account/entrance.h"

#include "arena/band_look.h"
#include "frame/furniture.h"
#include "platform/widgets.h"

namespace happo {

void AddEntrance(Node& screen, std::function<void()> OpneRegistration,
                 std::function<void()> OpneLogin) {
  auto& poster = screen.Column("", theme::Margin).Grow().Justify(Align::Centre);
  poster.Image("Trophy", "Arena/trophy").Height(360);
  poster.Label("Title", theme::Display.Sized(104).Outlined(6, theme::Night), "ARENA");
  poster.Label("Motto", theme::Heading.Centred().Outlined(4, theme::Night),
               "育てたモンスターで、頂点をめざそう");
  auto& bands = poster.Row("Bands", theme::Gap).Justify(Align::Centre);
  // One emblem for each entry of BandLooks, from BRONZE to MASTER, so the row follows that table.
  for (const BandLook& band : BandLooks) bands.Image(Cat(band.name), band.emblem).Size(120);

  auto& choice = screen.Column("", theme::Margin).Box(theme::Pane).Pad(32);
  choice.Label("Words", theme::Body.Centred(), "アリーナで戦うには、アカウントが必要です");
  AddMainButton(choice, "SignUp", "新規登録", std::move(OpneRegistration));
  choice.Button("LogIn", "ログイン", theme::Secondary, std::move(OpneLogin))
      .Height(theme::MainHeight);
}

}  // namespace happo
