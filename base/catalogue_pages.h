// The catalogue's monsters, sixteen to a page. Those not yet summoned are locked.
#pragma once

#include "frame/pager.h"
#include "frame/pop_up.h"
#include "savedata/slots.h"

namespace happo {

class CataloguePages {
 public:
  // Fills `column`, and `foot` with the pager when it is given.
  CataloguePages(Node& column, const Services& services, std::function<void(int kind)> on_tap,
                 Node* foot = nullptr);

  // Shows the page last seen.
  void Opne() { SwitchSortieMonsterList(0); }
  Node& cell(int place) const { return *O_SortireMonsterIcon[place].frame; }
  Node& pager() const { return pager_.row(); }

 private:
  static constexpr int PageSize = 16, PageCount = 18;

  struct Cell {
    Node* frame;
    Image *icon, *element;
    Node* lock;
    Label *name, *T_ID;
  };

  void AddCell(int place);
  void AddPageIndex();
  void OpneSortieMonsterList(int num);
  void SwitchSortieMonsterList(int num);
  void FromDotOpneMonsterList(int num);
  void ShowCell(const Cell& cell, int kind);

  const UserData& userData_;
  std::function<void(int kind)> on_tap_;
  Node& grid_;
  Pager pager_;
  PopUp index_;
  Slots<Cell, PageSize> O_SortireMonsterIcon{};
  int Now_OpenList = 0;
};

}  // namespace happo
