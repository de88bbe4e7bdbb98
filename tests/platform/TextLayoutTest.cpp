#include "platform/display/FixedFontLibrary.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/render/TtfFontLibrary.h"

#include "support/FifoGuard.h"
#include "support/SdlLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace platform;

namespace {

// An absolute path, so the fixture needs the Liberation fonts installed at this place. It ends in
// a slash because the file names are appended directly.
constexpr const char* kLiberation = "/usr/share/fonts/truetype/liberation2/";

// Text fields in these tests lay out with the real Liberation Sans as "Arial".
class TextLayoutTest : public ::testing::Test {
protected:
    // Registers the regular and the bold face under one family name, so the bold flag alone
    // chooses between them.
    void SetUp() override {
        auto fonts = std::make_shared<TtfFontLibrary>();
        fonts->addFace("Arial", false, std::string(kLiberation) + "LiberationSans-Regular.ttf");
        fonts->addFace("Arial", true, std::string(kLiberation) + "LiberationSans-Bold.ttf");
        m_fonts = fonts;
        setFontLibrary(fonts);
    }
    // The library is set through a free function and outlives the fixture object, so it has to be
    // cleared here or it would leak into later tests.
    void TearDown() override { setFontLibrary(nullptr); }

    // Measures with the font directly, bypassing TextField, which gives the tests an independent
    // width to compare with.
    float measure(const std::string& text, int size, bool bold = false) {
        return m_fonts->font("Arial", size, bold)->measure(text);
    }
    // Joins the runs of one laid-out line, since a line is split wherever the colour changes. An
    // index past the last line throws from at().
    std::string lineText(TextField& field, std::size_t line) {
        std::string s;
        for (const TextRun& run : field.layout().lines.at(line).runs) {
            s += run.text;
        }
        return s;
    }

    // The same library that SetUp() installs, kept so that measure() and the fields share one set
    // of metrics.
    std::shared_ptr<FontLibrary> m_fonts;
};

} // namespace

TEST_F(TextLayoutTest, MeasuresTheDrawnTextNotTheBox) {
    TextField field(400, 60, "12345", "Arial", 55, 0xFFFFFF, true);
    field.setHAlign(HAlign::Right);
    const float expected = measure("12345", 55, true);
    EXPECT_GT(expected, 100);
    EXPECT_FLOAT_EQ(field.textWidth(), expected);
    EXPECT_LT(field.textWidth(), 400);
    const float line = m_fonts->font("Arial", 55, true)->lineHeight();
    EXPECT_FLOAT_EQ(field.textHeight(), line);
    // The exact line height belongs to the face, so only a plausible range is checked: 49.5 to
    // 71.5 for size 55.
    EXPECT_GT(line, 55 * 0.9f);
    EXPECT_LT(line, 55 * 1.3f);
    // Right-aligned and vertically centred in the box.
    const Rect r = field.textBounds();
    // The box is 400 by 60: the text ends at its right edge, and the height left over is split
    // equally above and below.
    EXPECT_FLOAT_EQ(r.right(), 400);
    EXPECT_FLOAT_EQ(r.y, (60 - line) / 2);
    // Bold letters draw wider; a new text is measured again.
    field.setText("Wide words");
    // Taken before setBold(), because textWidth() answers for the field's current state.
    const float boldWidth = field.textWidth();
    field.setBold(false);
    EXPECT_LT(field.textWidth(), boldWidth);
    field.setText("1");
    EXPECT_FLOAT_EQ(field.textWidth(), measure("1", 55));
    // Empty text has no height at all, not the height of one blank line.
    field.setText("");
    EXPECT_EQ(field.textWidth(), 0);
    EXPECT_EQ(field.textHeight(), 0);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBox) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    TextField field(200, 400, text, "Arial", 24);
    // This refers into the field's layout while lineText() calls layout() again in the loop, so it
    // relies on an unchanged field keeping its layout in place.
    const auto& lines = field.layout().lines;
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].width, 200.0f);
        const std::string line = lineText(field, i);
        // The space at a break belongs to neither line, which is why joining the lines with single
        // spaces gives back the text.
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        joined += (i ? " " : "") + line;
        // Greedy: the next word would not have fitted.
        if (i + 1 < lines.size()) {
            const std::string next = lineText(field, i + 1);
            // If the next line is a single word, find() returns npos and substr() takes the whole
            // line.
            EXPECT_GT(measure(line + " " + next.substr(0, next.find(' ')), 24), 200.0f);
        }
    }
    EXPECT_EQ(joined, text);
    EXPECT_FLOAT_EQ(field.textHeight(), lines.size() * field.layout().lineHeight);

    // Without wrapping the text stays on one line and its width may exceed the 200 of the box.
    field.setWordWrap(false);
    ASSERT_EQ(field.layout().lines.size(), 1u);
    EXPECT_GT(field.textWidth(), 200);
}

TEST_F(TextLayoutTest, BreaksAWordTooLongForTheBox) {
    // With no space to break at, the word is split between letters; joining the pieces shows that
    // nothing is lost or added.
    TextField field(60, 400, "abcdefghijklmnop", "Arial", 20);
    const auto& lines = field.layout().lines;
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].width, 60.0f);
        joined += lineText(field, i);
    }
    EXPECT_EQ(joined, "abcdefghijklmnop");
}

TEST_F(TextLayoutTest, LineBreaksNeedMultiline) {
    TextField field(500, 200, "first\nsecond\r\nthird", "Arial", 20);
    // "\r\n" counts as one break, otherwise there would be a fourth, empty line.
    EXPECT_EQ(field.layout().lines.size(), 3u);
    // With multiline off each break turns into one space, "\r\n" included. The box is 500 wide, so
    // wrapping does not add lines of its own.
    field.setMultiline(false);
    ASSERT_EQ(field.layout().lines.size(), 1u);
    EXPECT_EQ(lineText(field, 0), "first second third");
}

TEST_F(TextLayoutTest, CyrillicMeasuresAndWrapsByWord) {
    TextField field(150, 300, "Привет, мир! Съешь ещё", "Arial", 24);
    const auto& lines = field.layout().lines;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lineText(field, 0), "Привет, мир!");
    EXPECT_GT(field.textWidth(), 100);
    // Each Cyrillic letter is drawn by the face, not as a missing-glyph box of one width.
    EXPECT_NE(measure("шшш", 24), measure("ііі", 24));
}

TEST_F(TextLayoutTest, AutoScaleShrinksUntilTheTextFits) {
    TextField field(120, 80, "9999999", "Arial", 160, 0xFFFFFF, true);
    field.setAutoScale(true);
    const TextLayout& layout = field.layout();
    EXPECT_LT(layout.fontSize, 160);
    EXPECT_GE(layout.fontSize, 4);
    // The small margin allows for float rounding in the measured sizes.
    EXPECT_LE(field.textWidth(), 120.01f);
    EXPECT_LE(field.textHeight(), 80.01f);
    // One pixel larger would not fit.
    TextField larger(1000, 1000, "9999999", "Arial", layout.fontSize + 1, 0xFFFFFF, true);
    // Either side may be the one that stopped the growth, so exceeding one of them is enough.
    EXPECT_TRUE(larger.textWidth() > 120 || larger.textHeight() > 80);
    // A text that fits keeps its size.
    TextField fits(400, 200, "ok", "Arial", 40);
    fits.setAutoScale(true);
    EXPECT_EQ(fits.layout().fontSize, 40);
}

TEST_F(TextLayoutTest, HtmlColoursAndBreaks) {
    TextField field(600, 200, "<font color='#FF0000'>red</font> plain<br>next &amp; last", "Arial",
                    20, 0x00FF00);
    field.setHtml(true);
    const auto& lines = field.layout().lines;
    ASSERT_EQ(lines.size(), 2u);
    // The colour change splits the line into two runs; the second keeps its leading space and
    // starts where the first ends.
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "red");
    EXPECT_EQ(lines[0].runs[0].color, 0xFF0000u);
    EXPECT_EQ(lines[0].runs[1].text, " plain");
    EXPECT_EQ(lines[0].runs[1].color, 0x00FF00u);
    EXPECT_FLOAT_EQ(lines[0].runs[1].x, lines[0].runs[0].width);
    EXPECT_EQ(lineText(field, 1), "next & last");
    // Without the switch the tags are text.
    field.setHtml(false);
    EXPECT_EQ(lineText(field, 0).substr(0, 5), "<font");
}

TEST_F(TextLayoutTest, RasterHoldsTheTextInItsColour) {
    TextField field(300, 60, "Ёж", "Arial", 40, 0xFF0000);
    const TextRaster& raster = field.raster(2);
    ASSERT_TRUE(raster.page);
    EXPECT_GT(raster.page->width(), static_cast<int>(field.textWidth() * 2));
    int inked = 0;
    const auto& px = raster.page->pixels();
    // Pixels are four bytes each with alpha last. Only nearly opaque ones are checked, leaving out
    // the faint edges of the letters.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] > 200) {
            ++inked;
            EXPECT_EQ(px[i], 255);
            EXPECT_EQ(px[i + 1], 0);
        }
    }
    // Without this count the colour checks would pass on a page with no ink.
    EXPECT_GT(inked, 200);
    // Cached until something changes.
    const auto first = raster.page;
    EXPECT_EQ(field.raster(2).page, first);
    field.setColor(0x0000FF);
    // A colour change alone must give a new page, since the colour is part of the drawn pixels.
    EXPECT_NE(field.raster(2).page, first);
}

TEST(TextMarkup, ReadsTheHtmlSubset) {
    // The expected value nests as paragraphs, then spans, then text with its colour.
    struct Case {
        const char* input;
        std::vector<std::vector<std::pair<std::string, std::uint32_t>>> expected;
    };
    const std::uint32_t base = 0x111111;
    // Closing a nested font tag returns to the outer colour, so the third case gives g, b, g, x.
    // Neighbouring text of one colour forms a single span, even across tags and entities. Unknown
    // entities, a lone "<" and unmatched closing tags do no harm, and empty input still gives one
    // paragraph, without spans.
    const Case cases[] = {
        {"plain", {{{"plain", base}}}},
        {"a<br>b<BR/>c", {{{"a", base}}, {{"b", base}}, {{"c", base}}}},
        {"<font color=\"#00ff00\">g<font color='#0000FF'>b</font>g</font>x",
         {{{"g", 0x00FF00}, {"b", 0x0000FF}, {"g", 0x00FF00}, {"x", base}}}},
        {"<b>bold</b> &lt;tag&gt; &quot;q&quot; &#1046; &#x41; &bogus;",
         {{{"bold <tag> \"q\" Ж A &bogus;", base}}}},
        {"</font></font>x<font color='nope'>y", {{{"xy", base}}}},
        {"1 < 2", {{{"1 < 2", base}}}},
        {"", {{}}},
    };
    for (const Case& c : cases) {
        const Paragraphs got = parseText(c.input, true, true, base);
        // Sizes are asserted before indexing, so a short result ends the test instead of reading
        // past its end.
        ASSERT_EQ(got.size(), c.expected.size()) << c.input;
        for (std::size_t p = 0; p < got.size(); ++p) {
            ASSERT_EQ(got[p].size(), c.expected[p].size()) << c.input;
            for (std::size_t s = 0; s < got[p].size(); ++s) {
                EXPECT_EQ(got[p][s].text, c.expected[p][s].first) << c.input;
                EXPECT_EQ(got[p][s].color, c.expected[p][s].second) << c.input;
            }
        }
    }
}

TEST(TextMarkup, FixedFaceWorksWithoutFontFiles) {
    // Before the application sets a library, layout uses the fixed face: half a size per
    // code point, one size per line.
    setFontLibrary(nullptr);
    TextField field(100, 100, "abcd", "Anything", 10);
    EXPECT_FLOAT_EQ(field.textWidth(), 20);
    EXPECT_FLOAT_EQ(field.textHeight(), 10);
    // Two letters of two bytes each plus one invalid byte make three code points, so 3 * 5 = 15.
    field.setText("ЖЖ\xff");
    EXPECT_FLOAT_EQ(field.textWidth(), 15) << "a broken byte counts as one code point";
}

TEST_F(TextLayoutTest, RasterKeepsTheLastGlyphOfTheWidestCentredLineAtEveryScale) {
    // Glyphs drawn at a scaled font size come out a little wider than the laid-out width
    // times the scale; the picture must still hold them, with its blank margin at the right.
    for (const float scale : {1.0f, 1.0667f, 1.25f, 0.8f, 1.5f}) {
        TextField field(500, 200, "FLETCHWYN by BRINDLECREST\nOrla Venmarsh\nhello", "Arial", 26,
                        0xFFFFFF, true);
        const TextRaster& raster = field.raster(scale);
        ASSERT_TRUE(raster.page) << scale;
        const int width = raster.page->width();
        const auto& px = raster.page->pixels();
        int lastInked = -1;
        for (int y = 0; y < raster.page->height(); ++y) {
            for (int x = 0; x < width; ++x) {
                if (px[(static_cast<std::size_t>(y) * width + x) * 4 + 3] > 0) {
                    lastInked = std::max(lastInked, x);
                }
            }
        }
        EXPECT_LT(lastInked, width - 1) << "ink runs to the picture's edge at scale " << scale;
    }
}

TEST(TtfFontLibrary, AFaceFileThatIsAFifoIsAnErrorNamingItAndTextStillLaysOut) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("fonts-fifo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(makeFifo(folder / "Arial.ttf"));
    SdlLogCapture log;
    TtfFontLibrary fonts(folder.string());
    std::shared_ptr<const Font> font;
    ASSERT_TRUE(returnsWithoutBlocking(folder / "Arial.ttf", [&] {
        font = fonts.font("Arial", 20, false);
        fonts.font("Arial", 24, false);
    }));
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->measure("Fletchwyn"), 0);
    EXPECT_EQ(log.mentioning((folder / "Arial.ttf").string() + " is a FIFO").size(), 1u)
        << "one error naming the file, however often the face is asked for";
    std::filesystem::remove_all(folder);
}
