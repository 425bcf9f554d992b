/*
 * Covers how text is shaped, coloured, parted into lines and fitted into labels. The layout cases
 * call Shape, and some BreakLines, directly; the label cases put a Label on `root` and read back,
 * through Find, the font it ended with and the faults it was given. A label shrinks its font to
 * fit and reports "clipped" when even the smallest allowed size is too wide.
 */
#include <gmock/gmock.h>

#include "tests/platform/stage_fixture.h"

namespace happo {
namespace {

using TextTest = StageTest;

TEST_F(TextTest, BreaksWhereAJapaneseReaderExpects) {
  // A bar marks each break. The width of 4 counts full-width characters and a digit takes half of
  // one, so eight digits fill a line.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"あいうえおか", "あいうえ|おか"},
      {"あいうえ。お", "あいう|え。お"},
      {"あいうきゃー", "あいう|きゃー"},
      {"あいう「え」", "あいう|「え」"},
      {"あいう12345", "あいう|12345"},
      {"abc defgh ij", "abc|defgh ij"},
      {"0123456789", "01234567|89"},
      {"あ\n\nい", "あ||い"},
      {"。。。。。。", "。。。。|。。"},
      {"あ、いうえ", "あ、|いうえ"},
      {"あ、いうえおか", "あ、いう|えおか"},
      {"あいうえン", "あいう|えン"},
      {"あいうドラゴン", "あいう|ドラゴン"},
      {"性能が上昇する", "性能が|上昇する"},
      {"ブレイズドラゴン", "ブレイズ|ドラゴン"},
  };
  for (const auto& [text, expected] : cases) {
    const auto glyphs = Shape(text, Tags::Read, machine);
    std::string lines;
    for (const TextLine& line : BreakLines(glyphs, 4)) {
      // An empty line still gets its bar, so two newlines in a row give two bars.
      if (line.begin > 0) lines += '|';
      for (auto i = line.begin; i < line.end; ++i) AppendCharacter(lines, glyphs[i].character);
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextTest, AWordTooLongForItsLineShrinksTheTextRatherThanBeParted) {
  // Eight characters at 44 need 352, so the word drops to 40 and takes 320 of the 330. The second
  // text is longer but can wrap, and keeps 44.
  root->Label("Name", theme::Title, "ブレイズドラゴン").Width(330);
  root->Label("Skill", theme::Title, "味方全体の攻撃力が上昇する").Width(300);
  EXPECT_EQ(Find("Name")->font, 40);
  EXPECT_EQ(Find("Skill")->font, 44);
  EXPECT_TRUE(Find("Name")->faults.empty());
  root->Label("Long", theme::Title, "ブレイズドラゴンブレイズドラゴン").Width(330);
  EXPECT_THAT(Find("Long")->faults, testing::ElementsAre("clipped"));
}

TEST_F(TextTest, ColourTagsNest) {
  std::vector<std::optional<Color>> colors;
  const auto text = "<color=#ff0000>a<color=#00ff00>b</color>c</color>d</color>e<color=#0000ff>f";
  for (const Glyph& glyph : Shape(text, Tags::Read, machine)) colors.push_back(glyph.color);
  // A closing tag with nothing open changes nothing, and an unclosed tag colours the rest.
  EXPECT_THAT(colors, testing::ElementsAre(Rgb(0xff0000), Rgb(0x00ff00), Rgb(0xff0000),
                                           std::nullopt, std::nullopt, Rgb(0x0000ff)));
}

TEST_F(TextTest, BrokenOrForeignTextIsShownHarmlessly) {
  Label& label = root->Label("Text", theme::Body);
  EXPECT_EQ(label.SetText("<color=#ff00").text(), "<color=#ff00");
  EXPECT_EQ(label.SetText("<color=#gg0000>a").text(), "<color=#gg0000>a");
  EXPECT_EQ(label.SetPlainText("<color=#ff0000>a").text(), "<color=#ff0000>a");
  // Each malformed sequence becomes one U+FFFD: the one cut off before z, then the overlong zero
  // and the encoded surrogate.
  EXPECT_EQ(label.SetText("a\xe3\x81z\xc0\x80\xed\xa0\x80").text(), "a\ufffdz\ufffd\ufffd");
  EXPECT_THAT(Find("Text")->faults, testing::ElementsAre("no-glyph"));
}

TEST_F(TextTest, ALabelShrinksToFitButNeverBelowReadingSize) {
  Label& label = root->Label("Name", theme::Title, "あいうえおかきくけこ").OneLine().Width(300);
  EXPECT_EQ(Find("Name")->font, 30);
  EXPECT_TRUE(Find("Name")->faults.empty());
  // A little too wide even then: set tighter, as a name in a narrow frame is, rather than cut.
  label.Width(250);
  EXPECT_EQ(Find("Name")->font, theme::SmallestText);
  EXPECT_TRUE(Find("Name")->faults.empty());
  label.Width(200);
  EXPECT_EQ(Find("Name")->font, theme::SmallestText);
  EXPECT_THAT(Find("Name")->faults, testing::ElementsAre("clipped"));
}

}  // namespace
}  // namespace happo
