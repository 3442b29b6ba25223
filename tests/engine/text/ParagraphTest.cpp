/*
 * Checks how text is cut into lines, shrunk to a box, split into coloured pieces and sprites, and
 * decoded. Wrap takes its width in units of the font size, and line lengths count characters, not
 * bytes.
 */
#include "engine/text/Paragraph.h"

#include "engine/text/Unicode.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

using ParagraphTest = EngineTest;

std::vector<int> LineLengths(std::string_view text, float width) {
    std::vector<int> lengths;
    for (const Paragraph::Line& line : Paragraph(text).Wrap(width)) lengths.push_back(line.end - line.begin);
    return lengths;
}

TEST_F(ParagraphTest, BreaksWhereEachScriptAllows) {
    // A space or line end belongs to the line that it closes: "soup of " has 8 characters, and an
    // empty line has 1.
    EXPECT_EQ(LineLengths("soup of the day", 4), (std::vector{8, 7}));
    EXPECT_EQ(LineLengths("a\n\nb", 100), (std::vector{2, 1, 1}));
    EXPECT_EQ(LineLengths("Geschirrspülmaschine", 2), (std::vector{20}));
    // Five characters fit into 5.5, but the full stop would then start the next line, so the fifth
    // moves down with it.
    EXPECT_EQ(LineLengths("今日の料理。次", 5.5f), (std::vector{4, 3})) << "a line never starts with a full stop";
    EXPECT_EQ(LineLengths("오늘의 요리입니다", 6), (std::vector{4, 5}));
}

TEST_F(ParagraphTest, ShrinksOnlyAsFarAsItMust) {
    const Paragraph text("Upgrade the kitchen");
    EXPECT_EQ(text.Fit({900, 10}, 40, 20, true).size, 40) << "one line is never too tall";
    EXPECT_EQ(text.Fit({250, 100}, 40, 20, true).lines.size(), 2u);

    const Paragraph::Fitted narrow = text.Fit({300, 40}, 40, 20, true);
    EXPECT_EQ(narrow.lines.size(), 1u);
    // Two lines are too tall for 40, so the size drops until a single line fills nearly all of the
    // 300.
    EXPECT_NEAR(narrow.lines[0].width * narrow.size, 294, 6);
    EXPECT_FALSE(text.Fit({60, 30}, 40, 20, true).FitsIn({60, 30}));
}

TEST_F(ParagraphTest, ReadsTagsAndKeepsWhatOnlyLooksLikeOne) {
    const Paragraph text("a<color=#FF0000>b<sprite=gem></color>c👩‍🍳");
    const auto& pieces = text.Pieces();
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(pieces[2].sprite, "gem");
    EXPECT_FALSE(pieces[3].color);
    EXPECT_EQ(pieces[4].sprite, "👩‍🍳");
    EXPECT_EQ(StripMarkup("1 < 2 <b> </color><color=red>x<"), "1 < 2 <b> x<");
}

TEST_F(ParagraphTest, KnowsEveryAlphabetOfTheGame) {
    EXPECT_EQ(ToUpper("große <color=red>bếp</color> é"), "GROSSE <color=red>BẾP</color> É");
    EXPECT_TRUE(Fonts::CanShow("Tiếng Việt ¿ß œ × 中文 日本語 한국어 ⭐️\n"));
    EXPECT_FALSE(Fonts::CanShow("ไทย"));
    // Each byte that forms no character gives a replacement of its own, both bytes of the cut-off
    // sequence included.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE2\x82"), U"a\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace velliora
