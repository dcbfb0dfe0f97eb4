// The slit arrangements' settings: what each arrangement is made of, the
// ranges, and a refused value's message, which leaves everything as it was.

#include "core/slits/slit_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using lesson::Message;
using lesson::MessageKey;
using slits::Arrangement;
using slits::SlitSetup;

std::string Describe(const slits::SlitGeometry& g) {
    return std::to_string(g.slits) + " slits, d " + std::to_string(g.spacing) + ", b " + std::to_string(g.width);
}

// Takes the three values from a single Geometry() call and compares the doubles with ==, without
// tolerance, so a setter has to store what it is given unrounded. A mismatch is reported and the
// test goes on.
void ExpectGeometry(const SlitSetup& setup, int slits, double spacing, double width) {
    const slits::SlitGeometry g = setup.Geometry();
    EXPECT_TRUE(g.slits == slits && g.spacing == spacing && g.width == width) << Describe(g);
}

TEST(SlitSetup, EachArrangementKeepsItsOwnSettings) {
    SlitSetup setup;
    EXPECT_EQ(setup.arrangement(), Arrangement::TwoSources);
    // A setter returns an empty optional when it takes the value, so ASSERT_FALSE here means
    // accepted.
    ASSERT_FALSE(setup.SetSpacing(3.5));
    ExpectGeometry(setup, 2, 3.5, 0.0);

    setup.Choose(Arrangement::Grating);
    ASSERT_FALSE(setup.SetGratingSlits(7));
    ASSERT_FALSE(setup.SetWidth(1.25));
    ExpectGeometry(setup, 7, 3.5, 1.25);

    setup.Choose(Arrangement::DoubleSlit);
    ExpectGeometry(setup, 2, 3.5, 1.25);
    // A slit with a width is divided into kStripsPerSlit sources, whereas the two point sources
    // further down count as one each.
    EXPECT_EQ(setup.Geometry().Sources(), 2 * slits::kStripsPerSlit);

    setup.Choose(Arrangement::SingleSlit);
    // 6.0 lies above the spacing of 3.5, which would bar it as a width for the double slit or the
    // grating; the single slit has a range of its own.
    ASSERT_FALSE(setup.SetWidth(6.0));
    ExpectGeometry(setup, 1, 3.5, 6.0);
    EXPECT_FALSE(setup.Geometry().HasEnvelope());

    // The two sources are point sources whatever width the slits have.
    setup.Choose(Arrangement::TwoSources);
    ExpectGeometry(setup, 2, 3.5, 0.0);
    EXPECT_EQ(setup.Geometry().Sources(), 2);

    setup.Choose(Arrangement::Grating);
    ExpectGeometry(setup, 7, 3.5, 1.25);
    EXPECT_TRUE(setup.Geometry().HasEnvelope());
}

TEST(SlitSetup, ANarrowerSpacingBringsTheSlitWidthDownToIt) {
    SlitSetup setup;
    setup.Choose(Arrangement::DoubleSlit);
    ASSERT_FALSE(setup.SetSpacing(4.0));
    ASSERT_FALSE(setup.SetWidth(4.0));
    // 4.0 is wider than the new spacing, so the width is cut to 2.5 instead of the call being
    // refused.
    ASSERT_FALSE(setup.SetSpacing(2.5));
    ExpectGeometry(setup, 2, 2.5, 2.5);
    // The cut replaced the stored width: widening the spacing again does not bring back 4.0.
    ASSERT_FALSE(setup.SetSpacing(6.0));
    ExpectGeometry(setup, 2, 6.0, 2.5);
}

// Every setter at the ends of its range, where it takes the value, and just
// beyond them, where it names the setting and its range and changes
// nothing.
TEST(SlitSetup, RangesAndRefusals) {
    // NaN compares false with every number, so a check of the form "below the least or above the
    // greatest" would let it through.
    const double nan = std::nan("");
    struct Case {
        const char* name;
        Arrangement arrangement;
        std::function<std::optional<Message>(SlitSetup&)> set;
        std::optional<Message> refusal;
    };
    // Each helper copies its number into a closure, which is applied later to the setup that the
    // loop creates for the case.
    auto slitsOf = [](int n) { return [n](SlitSetup& s) { return s.SetGratingSlits(n); }; };
    auto spacing = [](double d) { return [d](SlitSetup& s) { return s.SetSpacing(d); }; };
    auto width = [](double b) { return [b](SlitSetup& s) { return s.SetWidth(b); }; };
    auto direction = [](double a) { return [a](SlitSetup& s) { return s.SetDirection(a); }; };
    // The texts expected in a refusal have a decimal comma and two places. The second text of a
    // width's refusal is the upper limit, the spacing of 3.0 that the loop sets.
    const Case cases[] = {
        {"2 slits", Arrangement::Grating, slitsOf(2), {}},
        {"20 slits", Arrangement::Grating, slitsOf(20), {}},
        {"1 slit", Arrangement::Grating, slitsOf(1), Message{MessageKey::BadGratingSlits, {"1"}, {}}},
        {"21 slits", Arrangement::Grating, slitsOf(21), Message{MessageKey::BadGratingSlits, {"21"}, {}}},
        {"spacing 0.5", Arrangement::DoubleSlit, spacing(0.5), {}},
        {"spacing 10", Arrangement::Grating, spacing(10.0), {}},
        {"spacing 0.49", Arrangement::DoubleSlit, spacing(0.49),
         Message{MessageKey::BadSlitSpacing, {"0,49"}, {}}},
        {"spacing 10.01", Arrangement::Grating, spacing(10.01),
         Message{MessageKey::BadSlitSpacing, {"10,01"}, {}}},
        {"spacing NaN", Arrangement::Grating, spacing(nan), Message{MessageKey::BadSlitSpacing, {"NAN"}, {}}},
        {"width 0", Arrangement::DoubleSlit, width(0.0), {}},
        {"width up to the spacing", Arrangement::Grating, width(3.0), {}},
        {"width beyond the spacing", Arrangement::Grating, width(3.01),
         Message{MessageKey::BadSlitWidth, {"3,01", "3,00"}, {}}},
        {"negative width", Arrangement::DoubleSlit, width(-0.01),
         Message{MessageKey::BadSlitWidth, {"-0,01", "3,00"}, {}}},
        {"single slit 0.5", Arrangement::SingleSlit, width(0.5), {}},
        {"single slit 10", Arrangement::SingleSlit, width(10.0), {}},
        {"single slit 0", Arrangement::SingleSlit, width(0.0),
         Message{MessageKey::BadSingleSlitWidth, {"0,00"}, {}}},
        {"single slit 10.01", Arrangement::SingleSlit, width(10.01),
         Message{MessageKey::BadSingleSlitWidth, {"10,01"}, {}}},
        {"single slit NaN", Arrangement::SingleSlit, width(nan),
         Message{MessageKey::BadSingleSlitWidth, {"NAN"}, {}}},
        {"direction -89", Arrangement::Grating, direction(-89.0), {}},
        {"direction 89", Arrangement::SingleSlit, direction(89.0), {}},
        {"direction 89.5", Arrangement::DoubleSlit, direction(89.5),
         Message{MessageKey::BadDirection, {"89,50"}, {}}},
        {"direction -90", Arrangement::DoubleSlit, direction(-90.0),
         Message{MessageKey::BadDirection, {"-90,00"}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlitSetup setup;
        setup.Choose(c.arrangement);
        // The spacing goes first because it caps the width. The width goes to the arrangement
        // chosen just before, and 1.0 fits both ranges, 0 to 3.0 and the single slit's 0.5 to 10.
        ASSERT_FALSE(setup.SetSpacing(3.0));
        ASSERT_FALSE(setup.SetWidth(1.0));
        ASSERT_FALSE(setup.SetDirection(12.5));
        const SlitSetup before = setup;
        const std::optional<Message> refusal = c.set(setup);
        EXPECT_EQ(refusal, c.refusal);
        // Checks both directions: a refused value leaves the setup equal to its copy, an accepted
        // one must make it differ. A new accepted case therefore needs a value other than the
        // starting one; a spacing of 3.0 would fail here.
        EXPECT_EQ(setup == before, bool(refusal));
    }
}

TEST(SlitSetup, MessagesNameTheSettingAndItsRange) {
    const struct {
        Message message;
        const char* german;
    } cases[] = {
        {{MessageKey::BadGratingSlits, {"21"}, {}}, "„21“: die Spaltzahl des Gitters muss eine ganze Zahl von 2 bis 20 sein"},
        {{MessageKey::BadSlitWidth, {"3,01", "3,00"}, {}},
         "„3,01“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand 3,00 sein"},
    };
    for (const auto& c : cases) EXPECT_EQ(lesson::GermanText(c.message), c.german);
}

}  // namespace
