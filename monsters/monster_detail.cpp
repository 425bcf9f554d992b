/*
 * Shows one monster in a pop-up, with a header above two pages that take turns. Opne refills the
 * header and both pages, whichever is visible. If the pop-up is already open it leaves the page as
 * it is, so moving to another monster does not turn it back. The arrows stay hidden until OnStep
 * gives them a callback, and it is up to that callback to call Opne with the next monster.
 */
#include "monsters/monster_detail.h"

#include "catalogue/db.h"
#include "frame/pager.h"
#include "platform/layout.h"

namespace happo {
namespace {

constexpr float PictureSide = 288;

// Each page is as high as the higher of the two, so the buttons stay under the finger when the
// page turns, and neither leaves a well that the other does not need.
class Page : public Node {
 public:
  // Keeps a reference to the node that holds the pages, so that a page can measure the others as
  // well as itself.
  Page(Stage& stage, std::string name, const Node& pages)
      : Node(stage, std::move(name)), pages_(pages) {
    layout_.flow = Flow::Column;
    layout_.gap = theme::Gap;
  }

  // The loop does not skip the hidden page, and that keeps the height steady: with contents of 900
  // and 640, both pages are 900 high.
  float ContentHeight(float width) const override {
    float highest = 0;
    for (const auto& page : pages_.children())
      highest = std::max(highest, HeightOfChildren(*page, width));
    return highest;
  }

 private:
  const Node& pages_;
};

// `pages` is both the parent of the new page and the node whose children it measures.
Node& AddPage(Node& pages, std::string name) { return pages.Add<Page>(std::move(name), pages); }

}  // namespace

MonsterDetail::Header::Header(Node& window)
    : row_(window.Row("", theme::Margin + theme::Tight)),
      picture_(row_, MonsterPicture::Size::Large),
      texts_(row_.Column("", 12).Grow().Justify(Align::Centre)),
      name_(texts_.Label("Name", theme::Title).OneLine()),
      level_(texts_.Label("Level", theme::Heading.In(theme::Gold)).OneLine()),
      marks_(texts_) {
  picture_.node().Width(PictureSide);
  auto& numbers = texts_.Row("", theme::Margin);
  T_SkillSlot_Text = &numbers.Label("SkillSlot", theme::Caption).OneLine();
  id_ = &numbers.Label("ID", theme::Caption).OneLine();

  const theme::ElementColors& violet = theme::Elements[Code(Element::Dark)];
  O_Formulation_Onlry = &texts_.Label("FusionOnly", theme::Small.Centred(), "配合限定").OneLine();
  O_Formulation_Onlry->Anchor(Align::Start, Align::Centre)
      .Pad(theme::Margin, 6)
      .Box(Flat(violet.main, theme::Corner).Rimmed(violet.light, 2));
}

void MonsterDetail::Header::Show(const Monster& monster, bool shows_id) {
  picture_.Show(monster.ID);
  name_.SetText(DB::MonsterName[monster.ID]);
  level_.SetText(Cat("LV ", monster.LEVEL));
  marks_.Show(monster.ID);
  T_SkillSlot_Text->SetText(Cat("SKILL SLOT ", DB::MonsterSkillSlot[monster.ID]));
  id_->SetText(Cat("ID ", monster.ID)).Show(shows_id);
  O_Formulation_Onlry->Show(IsFusionOnly(monster.ID));
}

MonsterDetail::MonsterDetail(const Services& services)
    : pop_up_(services, "Detail"),
      header_(window()),
      pages_(window().ScrollList("")),
      status_page_(AddPage(pages_, "Status")),
      stats_(status_page_),
      skills_(status_page_, services),
      dna_page_(AddPage(pages_, "DNA")),
      dna_(dna_page_),
      actions_(window().Row("", theme::Gap).Hide()) {
  auto& foot = window().Row("", theme::Gap);
  previous_ = &foot.Button("Previous", "", theme::Secondary, nullptr).SetIcon("Icon/left").Hide();
  // Asks the DNA page whether it is shown, so there is no separate record of the current page to
  // keep in step.
  turn_ = &foot.Button("Page", "", theme::Secondary,
                       [this] { TurnTo(dna_page_.shown() ? Page::Status : Page::DNA); })
               .Grow();
  pop_up_.AddCloseButton(foot).Grow();
  next_ = &foot.Button("Next", "", theme::Secondary, nullptr).SetIcon("Icon/right").Hide();
}

void MonsterDetail::Opne(const Monster& monster, const Options& options) {
  header_.Show(monster, options.shows_id);
  stats_.Show(monster, options.values);
  skills_.Show(monster);
  dna_.OpneDNA(monster, options.on_delete_dna);
  // The contents are already up to date here; going on would turn an open pop-up back to the
  // status page.
  if (pop_up_.IsOpen()) return;
  // The pop-up may have been closed on the DNA page, so the page is set before each opening.
  TurnTo(Page::Status);
  pop_up_.Opne();
}

void MonsterDetail::TurnTo(Page page) {
  const bool dna = page == Page::DNA;
  status_page_.Show(!dna);
  dna_page_.Show(dna);
  // The button names the page that a tap leads to, not the one on view.
  turn_->SetText(dna ? "ステータス" : "DNA").SetIcon(dna ? "" : "Icon/dna");
  // Both pages share one scroll list, so the position reached on one would otherwise carry over to
  // the other.
  pages_.ScrollToTop();
}

void MonsterDetail::OnStep(const std::function<void(int)>& step) {
  // Captured by copy, as the arrows keep the callback after the reference passed in has ended.
  previous_->OnTap([step] { step(-1); }).Show();
  next_->OnTap([step] { step(1); }).Show();
  Flick(pop_up_.root(), step);
}

}  // namespace happo
