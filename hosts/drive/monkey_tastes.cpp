/*
 * Turns a widget's path into a weight for the monkey's choice. KindOfWidget strips a path of its
 * numbers, so that like widgets fall together, and Appeal looks the result up in a table of path
 * parts, with one weight for each mood. The table is read from the top and the first part found
 * anywhere in the kind decides, so the order of its rows matters as much as the numbers.
 */
#include "hosts/drive/monkey_tastes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace happo {
namespace {

// The weights stand in the order of Mood's values, which serve as the index: a change to the enum
// must be made in every row. A part with a digit or '#' would match no kind, since KindOfWidget
// removes both.
struct Taste {
  std::string_view part;      // of a path
  std::array<int, 3> appeal;  // by Mood
};

// The first row that fits holds.
// clang-format off
constexpr Taste Tastes[] = {
    //                      curious eager lost
    {"GiveUpCheck/Yes",    {  20,    5,    0}},
    {"ArenaGiveUp/Yes",    {  20,    5,    0}},
    {"GiveUp",             {  20,    2,    1}},
    {"LogOut",             {   2,    1,    1}},
    {"Continue/No",        {   5,    1,    1}},
    {"Video/Close",        {   5,    5,    5}},
    {"/Close",             { 200,  600,  600}},
    {"Message",            { 600,  600,  600}},
    {"Options",            {   5,    1,    1}},
    {"TopBar/Ad",          {  15,    5,    5}},
    {"/Set",               { 300,  600,  600}},
    {"/Info",              {  40,    5,    5}},
    {"/DNA",               {  40,    5,    5}},
    {"Inspect",            {  30,    5,    5}},
    {"Roster/List",         { 100,   20,    5}},
    {"Discard",             {  10,    2,    2}},
    {"Map/Menu",            {  60,    5,    5}},
    {"Party/",             {  40,    5,    1}},
    {"Battle/Auto",        {  15,  100,  100}},
    {"Battle/Start",       { 900,  900,  900}},
    {"Home/Dungeon",       { 100,  400,  600}},
    {"Home/Arena",         { 100,  400,  100}},
    {"Rooms/Here",         { 300,  600,  600}},
    {"Rooms/",             {  60,  300,  300}},
    {"Catalogue/Monster",  { 300,  900,  900}},
    // A list may have been left at a page that holds nothing to take: the lost turn its pages.
    {"Pager/",             {  30,   30,  300}},
    {"/Slot",              { 300,  900,  900}},
    {"/Add",               { 600,  900,  100}},
    {"/Action",            { 200,  600,  600}},
    {"/Recruit",           { 200,  600,  600}},
    {"/Start",             { 200,  400,  400}},
    {"/RateBattle",        { 200,  600,  600}},
    {"/Fight",             { 200,  600,  600}},
    {"/Yes",               { 200,  600,  300}},
    {"/Back",              {  60,   60,  100}},
    {"",                   { 100,   30,   30}},
};
// clang-format on

}  // namespace

std::string KindOfWidget(std::string_view path) {
  std::string kind;
  // Slashes stay: "Rooms/12" becomes "Rooms/", which still fits the row of that name. Names that
  // differ only in a digit also become one kind.
  std::ranges::copy_if(path, std::back_inserter(kind),
                       [](char letter) { return letter != '#' && (letter < '0' || letter > '9'); });
  return kind;
}

int Appeal(std::string_view kind, Mood mood) {
  const auto fits = [kind](const Taste& taste) { return kind.find(taste.part) != kind.npos; };
  // The last row's empty part is found in every kind, so the search always ends on a row and can
  // be read at once. It must stay last, or it would hide what follows. "ArenaGiveUp/Yes" shows why
  // narrow parts come first: its own row gives 0 to the lost, while "GiveUp" further down would
  // give 1.
  return std::ranges::find_if(Tastes, fits)->appeal[static_cast<int>(mood)];
}

}  // namespace happo
