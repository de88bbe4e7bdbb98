/*
 * Checks the manifest parser on short texts held in the code, so no generated content is needed.
 * One test reads a well-formed text and compares fields and line numbers, one feeds single bad
 * lines and compares the exact error text, and one splits skeleton paths.
 */
#include "content/Manifest.h"

#include <gtest/gtest.h>

namespace content_test {
namespace {

TEST(ManifestParser, ReadsEveryKindWithItsFields) {
    std::vector<std::string> errors;
    const Manifest m = Manifest::parse("# comment\n"
                                       "\n"
                                       "picture rope0000\n"
                                       "clip particle_snow 8\n"
                                       "event horse/front_hand attack attack_end\n"
                                       "font TF2 Build\n"
                                       "text pet_dog SHAGGY DOG\n"
                                       "text language\n",
                                       errors);
    EXPECT_TRUE(errors.empty());
    // Eight lines give six entries, as the comment and the blank line are dropped. ASSERT stops
    // the test here, because the checks below index the entries.
    ASSERT_EQ(m.entries().size(), 6u);
    EXPECT_EQ(m.entries()[1].fields, (std::vector<std::string>{"particle_snow", "8"}));
    EXPECT_EQ(m.entries()[2].fields,
              (std::vector<std::string>{"horse/front_hand", "attack", "attack_end"}));
    EXPECT_EQ(m.entries()[3].fields, (std::vector<std::string>{"TF2 Build"}));
    EXPECT_EQ(m.entries()[4].fields, (std::vector<std::string>{"pet_dog", "SHAGGY DOG"}));
    EXPECT_EQ(m.entries()[5].fields, (std::vector<std::string>{"language"}));
    EXPECT_EQ(m.entries()[2].line, 5);
}

TEST(ManifestParser, ReportsBadLinesByNumber) {
    struct Case {
        const char* line;
        const char* reported;
    };
    // In turn: an unknown kind, a field too few, a word too many, and a rest-of-line field with
    // nothing in it.
    const Case cases[] = {
        {"sprite rope0000", "line 1: unknown kind \"sprite\""},
        {"clip particle_snow", "line 1: \"clip\" takes 2 field(s)"},
        {"picture a b", "line 1: \"picture\" takes 1 field(s)"},
        {"font", "line 1: \"font\" takes 1 field(s)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const Manifest m = Manifest::parse(c.line, errors);
        EXPECT_TRUE(m.entries().empty()) << c.line;
        // Must hold before errors[0] is read.
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], c.reported);
    }
}

TEST(ManifestParser, SplitsSkeletonPaths) {
    const SkeletonPath p = SkeletonPath::parse("horse/head/head_centered");
    EXPECT_EQ(p.root, "horse");
    EXPECT_EQ(p.bones, (std::vector<std::string>{"head", "head_centered"}));
    // Without a slash the whole text is the root.
    EXPECT_TRUE(SkeletonPath::parse("tutor1").bones.empty());
}

} // namespace
} // namespace content_test
