// The pop-up that shows one monster, in either scene. One page has its stats and skills, the other
// its DNA.
#pragma once

#include "monsters/dna_section.h"
#include "monsters/skill_rows.h"
#include "monsters/stat_table.h"

namespace happo {

class MonsterDetail {
 public:
  enum class Page { Status, DNA };

  struct Options {
    StatTable::Values values = StatTable::Values::Stats;
    bool shows_id = false;
    DNASection::OnPlace on_delete_dna;
  };

  explicit MonsterDetail(const Services& services);

  // A pop-up that is open already keeps its page.
  void Opne(const Monster& monster, const Options& options);
  void TurnTo(Page page);
  void Close() { pop_up_.Close(); }

  // Adds the swipe and the arrows that step through a list of monsters.
  void OnStep(const std::function<void(int step)>& step);

  // A hidden row over the foot of the window, for what can be done with the monster.
  Node& actions() const { return actions_; }
  Node& window() const { return pop_up_.window(); }

 private:
  class Header {
   public:
    explicit Header(Node& window);
    void Show(const Monster& monster, bool shows_id);

   private:
    Node& row_;
    MonsterPicture picture_;
    Node& texts_;
    Label& name_;
    Label& level_;
    KindMarks marks_;
    Label *T_SkillSlot_Text, *id_, *O_Formulation_Onlry;
  };

  PopUp pop_up_;
  Header header_;
  ScrollList& pages_;
  Node& status_page_;
  StatTable stats_;
  SkillRows skills_;
  Node& dna_page_;
  DNASection dna_;
  Node& actions_;
  Button *previous_, *turn_, *next_;
};

}  // namespace happo
