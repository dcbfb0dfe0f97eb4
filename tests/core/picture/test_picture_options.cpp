// The options' one table: a link opens what the command line's options
// open, for every option and its edge values, and a link written for a
// picture opens that picture again.

#include "core/lesson/distance_text.h"
#include "core/lesson/lesson.h"
#include "core/picture/lesson_pictures.h"
#include "core/picture/option_link.h"
#include "core/picture/picture.h"
#include "core/picture/picture_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {
using picture::GivenOptions;

// A value as the option writes it.
std::string Written(const picture::Option& option, double value) {
    if (option.decimal) return lesson::DistanceText(value);
    if (value >= double(std::numeric_limits<long long>::max())) return std::to_string(std::numeric_limits<long long>::max());
    return std::to_string((long long)value);
}

// Each option's edge values from the table: its range's ends, its default,
// and just beyond each end (a hundredth, or one).
std::vector<std::string> EdgeValues(const picture::Option& option) {
    if (option.flag) return {""};
    const double beyond = option.decimal ? 0.01 : 1;
    std::vector<std::string> values = {Written(option, option.low), Written(option, option.high), option.fallback,
                                       Written(option, option.low - beyond)};
    values.push_back(option.high >= double(std::numeric_limits<long long>::max())
                         ? "9223372036854775808"
                         : Written(option, option.high + beyond));
    return values;
}

// Every byte but letters and digits as %XX, as a browser may send it.
std::string Encoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        encoded += std::isalnum(c) ? std::string(1, char(c)) : std::string(hex);
    }
    return encoded;
}

struct Opened {
    std::optional<lesson::Message> message;
    raster::PixelBuffer picture;
    std::string link;  // the link written for it
};

Opened Open(const GivenOptions& given) {
    Opened opened;
    picture::OptionValues values;
    opened.message = picture::CheckOptions(given, values);
    if (opened.message) return opened;
    lesson::Lesson lesson;
    picture::Content content;
    opened.message = picture::PictureForOptions(lesson, values.lesson, content);
    opened.picture = picture::Compose(content, 1);
    opened.link = picture::LinkQueryOf(lesson);
    return opened;
}
}  // namespace

TEST(OptionTable, LinkOpensWhatTheCommandLineOpensForEveryOptionAndEdge) {
    for (const picture::Option& option : picture::Options()) {
        if (!option.write) continue;  // not an option of a link
        for (const std::string& value : EdgeValues(option)) {
            SCOPED_TRACE(std::string(option.name) + " " + value);
            const Opened commandLine = Open({{option.name, value}});
            const std::string query = "?" + Encoded(option.name) + "=" + (option.flag ? "1" : Encoded(value));
            const Opened link = Open(picture::ReadLinkQuery(query));
            ASSERT_EQ(link.message, commandLine.message);
            if (commandLine.message) continue;
            EXPECT_EQ(link.picture.pixels(), commandLine.picture.pixels());
            // The link written for it opens the same picture, and is
            // written again the same.
            const Opened again = Open(picture::ReadLinkQuery(commandLine.link));
            ASSERT_FALSE(again.message) << commandLine.link;
            EXPECT_EQ(again.picture.pixels(), commandLine.picture.pixels()) << commandLine.link;
            EXPECT_EQ(again.link, commandLine.link);
        }
    }
}

// The picture file's own options (scale, part, blank template) are not a link's.
TEST(OptionTable, EveryOptionIsOnTheCommandLineAndOnlyThePictureFilesOwnNotInALink) {
    std::vector<std::string> names, inLink;
    for (const picture::Option& option : picture::Options()) {
        names.push_back(option.name);
        if (option.write) inLink.push_back(option.name);
        EXPECT_EQ(option.flag, *option.valueName == '\0') << option.name;
        EXPECT_EQ(picture::FindOption(option.name), &option);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"w1", "w2", "steps", "step", "scale", "phase2", "amplitude2",
                                               "lines", "field", "chain", "slits", "grating", "spacing",
                                               "slit-width", "angle", "colours", "part", "blank"}));
    EXPECT_EQ(inLink, (std::vector<std::string>{"w1", "w2", "steps", "step", "phase2", "amplitude2", "lines",
                                                "field", "chain", "slits", "grating", "spacing", "slit-width",
                                                "angle", "colours"}));
}

// A query read as a browser reads it.
TEST(OptionTable, LinkQueryIsReadAsABrowserReadsIt) {
    const struct {
        const char* query;
        GivenOptions given;
    } cases[] = {
        {"", {}},
        {"?", {}},
        {"?w1=1,50&w2=2,25&steps=16&step=3", {{"w1", "1,50"}, {"w2", "2,25"}, {"steps", "16"}, {"step", "3"}}},
        {"w1=1%2C5&w1=2", {{"w1", "1,5"}}},                     // the first one counts
        {"phase2=+45+&amplitude2=%2", {{"phase2", " 45 "}, {"amplitude2", "%2"}}},
        {"lines&field=0", {{"lines", ""}}},                     // a flag is on unless "0"
        {"lines=0&lines=1&field=yes", {{"field", "yes"}}},
        {"w%31=2&&step", {{"w1", "2"}, {"step", ""}}},
        {"scale=2&colour=red&=5", {}},                          // no options of a link
    };
    for (const auto& c : cases) EXPECT_EQ(picture::ReadLinkQuery(c.query), c.given) << c.query;
}

// The first bad value is reported: the lesson's options in the table's
// order, then the picture's scale.
TEST(OptionTable, FirstBadValueIsReported) {
    using lesson::MessageKey;
    const struct {
        GivenOptions given;
        lesson::Message message;
    } cases[] = {
        {{{"w2", "x"}, {"w1", "y"}}, {MessageKey::NotANumber, {"y"}, "w1"}},
        {{{"w1", "1.5.0"}}, {MessageKey::NotANumber, {"1,5,0"}, "w1"}},
        {{{"steps", "6"}, {"step", "-1"}}, {MessageKey::BadSteps, {"6"}, {}}},
        {{{"scale", "9"}, {"phase2", "181"}}, {MessageKey::BadPhase2, {"181"}, {}}},
        {{{"scale", "9"}, {"amplitude2", "2"}}, {MessageKey::BadScale, {"9"}, {}}},
        {{{"amplitude2", "2,01"}}, {MessageKey::BadAmplitude2, {"2,01"}, {}}},
        // The slit options, each checked against those before it in the
        // table, naming itself.
        {{{"slits", "2,5"}}, {MessageKey::BadSlitCount, {"2,5"}, "slits"}},
        {{{"slits", "1"}, {"grating", ""}}, {MessageKey::BadGratingSlits, {"1"}, "grating"}},
        {{{"spacing", "0.49"}}, {MessageKey::BadSlitSpacing, {"0,49"}, "spacing"}},
        {{{"spacing", "abc"}}, {MessageKey::NotANumber, {"abc"}, "spacing"}},
        {{{"slits", "2"}, {"spacing", "1.5"}, {"slit-width", "1.6"}},
         {MessageKey::BadSlitWidth, {"1,60", "1,50"}, "slit-width"}},
        {{{"slits", "1"}, {"slit-width", "0.4"}}, {MessageKey::BadSingleSlitWidth, {"0,40"}, "slit-width"}},
        {{{"angle", "-89.5"}, {"slits", "21"}}, {MessageKey::BadSlitCount, {"21"}, "slits"}},
        {{{"angle", "89,01"}}, {MessageKey::BadDirection, {"89,01"}, "angle"}},
    };
    for (const auto& c : cases) {
        picture::OptionValues values;
        EXPECT_EQ(picture::CheckOptions(c.given, values), c.message) << lesson::GermanText(c.message);
    }
}

// --slits chooses the arrangement, --grating makes a grating of two, and a
// slit lesson's link holds what differs from the arrangement's start.
TEST(OptionTable, SlitOptionsChooseTheArrangementAndTheLinkKeepsThem) {
    using slits::Arrangement;
    const struct {
        GivenOptions given;
        Arrangement arrangement;
        int slits;
        const char* link;
    } cases[] = {
        {{}, Arrangement::TwoSources, 2, "w1=1,00&w2=1,00&steps=8&step=0"},
        {{{"slits", "0"}, {"angle", "10"}}, Arrangement::TwoSources, 2, "w1=1,00&w2=1,00&steps=8&step=0"},
        {{{"slits", "1"}}, Arrangement::SingleSlit, 1, "w1=1,00&w2=1,00&steps=8&step=0&slits=1"},
        {{{"slits", "2"}, {"angle", "-12.5"}}, Arrangement::DoubleSlit, 2,
         "w1=1,00&w2=1,00&steps=8&step=0&slits=2&angle=-12,50"},
        {{{"slits", "2"}, {"grating", ""}, {"spacing", "3"}, {"slit-width", "1,25"}}, Arrangement::Grating, 2,
         "w1=1,00&w2=1,00&steps=8&step=0&slits=2&grating=1&spacing=3,00&slit-width=1,25"},
        {{{"grating", ""}}, Arrangement::Grating, 5, "w1=1,00&w2=1,00&steps=8&step=0&slits=5"},
        {{{"slits", "20"}, {"step", "3"}}, Arrangement::Grating, 20, "w1=1,00&w2=1,00&steps=8&step=3&slits=20"},
    };
    for (const auto& c : cases) {
        picture::OptionValues values;
        ASSERT_FALSE(picture::CheckOptions(c.given, values));
        EXPECT_EQ(values.lesson.slits.arrangement(), c.arrangement);
        EXPECT_EQ(values.lesson.slits.Slits(), c.slits);
        const Opened opened = Open(c.given);
        EXPECT_EQ(opened.link, c.link);
        const Opened again = Open(picture::ReadLinkQuery(opened.link));
        EXPECT_EQ(again.picture.pixels(), opened.picture.pixels()) << c.link;
    }
}
