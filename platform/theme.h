// The one look that every screen shares.
#pragma once

#include "platform/style.h"

namespace happo::theme {

inline constexpr Color Night = Rgb(0x12101f);
inline constexpr Color Dusk = Rgb(0x2b2254);
inline constexpr Color Surface = Rgb(0x221e3a);
inline constexpr Color Raised = Rgb(0x332c57);
inline constexpr Color Line = Rgb(0x564a8c);
inline constexpr Color Ink = Rgb(0xf4f0ff);
inline constexpr Color Dim = Rgb(0xa79fcb);
inline constexpr Color Gold = Rgb(0xffc857);
inline constexpr Color Health = Rgb(0x6fe08a);
inline constexpr Color Alarm = Rgb(0xff6b6b);
inline constexpr Color Diamond = Rgb(0x8fe3ff);

struct ElementColors {
  Color light, main, dark;
};

// By element: earth, fire, water, light, dark, and a crystal's "none".
inline constexpr ElementColors Elements[] = {
    {Rgb(0xd9e88a), Rgb(0x5f8f3a), Rgb(0x22301c)}, {Rgb(0xffd07a), Rgb(0xf0502a), Rgb(0x3b1a1a)},
    {Rgb(0xa8ecff), Rgb(0x2f7be0), Rgb(0x16263f)}, {Rgb(0xfffbe0), Rgb(0xf0c24a), Rgb(0x3a321c)},
    {Rgb(0xe2b4ff), Rgb(0x7c3fd6), Rgb(0x271a40)}, {Ink, Dim, Surface},
};

inline constexpr float Tight = 8;    // between the lines of one thing
inline constexpr float Gap = 16;     // between things
inline constexpr float Margin = 24;  // inside a panel, and from the screen's edge
inline constexpr float Corner = 22;
inline constexpr float TapSize = 96;      // the least a finger needs, each way
inline constexpr float MainHeight = 120;  // of the row of buttons at the foot of a screen
inline constexpr float SmallestText = 26;
// A picture drawn past this many times its pixels looks soft.
inline constexpr float Sharpest = 1.3f;
// A screen's emblem, drawn from an icon's bake of 288 pixels at most this large.
inline constexpr float LargestEmblem = 288 * Sharpest;

inline constexpr TextStyle Display{72, Gold, Align::Centre};
inline constexpr TextStyle Title{44, Ink};
inline constexpr TextStyle Heading{36, Ink};
inline constexpr TextStyle Body{30, Ink};
inline constexpr TextStyle Small{SmallestText, Ink};
inline constexpr TextStyle Caption{SmallestText, Dim};

inline constexpr BoxStyle Sky{Dusk, Night};                          // behind everything
inline constexpr BoxStyle Scrim = Flat(Rgb(0x07060f).Faded(0.78f));  // behind a pop-up
inline constexpr BoxStyle Pane = Flat(Surface, Corner).Rimmed(Line, 2);
inline constexpr BoxStyle Card{Rgb(0x3b3366), Rgb(0x2d274e), Corner, Line, 2};
inline constexpr BoxStyle Chosen = Card.Rimmed(Gold, 6);
inline constexpr BoxStyle Well = Flat(Night, Corner);  // sunk into a pane: tracks, empty slots
inline constexpr BoxStyle Cover = Flat(Night.Faded(0.72f), Corner);  // over what is locked or down

// A screen has one Primary button: its main action.
inline constexpr ButtonStyle Primary{{Rgb(0xffdf94), Rgb(0xe9a52c), 28, Rgb(0xffeab8), 2},
                                     {38, Rgb(0x241a05)}};
inline constexpr ButtonStyle Secondary{Card, {32, Ink}};
inline constexpr ButtonStyle Selected{Chosen.Rimmed(Gold, 4), {32, Gold}};
inline constexpr ButtonStyle Danger{Flat(Rgb(0x4a1f33), Corner).Rimmed(Rgb(0xb8485c), 2),
                                    {32, Rgb(0xffd6d6)}};
inline constexpr ButtonStyle Quiet{{}, {30, Dim}};

}  // namespace happo::theme
