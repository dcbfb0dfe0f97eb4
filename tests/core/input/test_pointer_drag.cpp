// A drag's rules, driven with explicit times: when a press becomes a drag,
// and which moves are handed on when.
#include "core/input/pointer_drag.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using input::Millis;
using input::MoveThrottle;
using raster::Point;

constexpr Millis kFrame = MoveThrottle::kFrameMs;

// A throttle driven as a front-end drives it: it calls Due when asked to.
struct DrivenThrottle {
    MoveThrottle throttle;
    std::optional<Millis> dueAt;
    std::vector<Point> handed;
    std::vector<Millis> handedAt;

    void Take(std::optional<Point> p, Millis now) {
        if (!p) return;
        handed.push_back(*p);
        handedAt.push_back(now);
    }
    // The time runs on to `now`: a wait that ended meanwhile ends first.
    void RunTo(Millis now) {
        if (dueAt && *dueAt <= now) {
            const Millis at = *dueAt;
            dueAt.reset();
            Take(throttle.Due(at), at);
        }
    }
    void Move(Point p, Millis now) {
        RunTo(now);
        const MoveThrottle::Outcome outcome = throttle.Move(p, now);
        Take(outcome.handOn, now);
        if (outcome.dueAt) {
            ASSERT_FALSE(dueAt) << "a second wait while one runs";
            ASSERT_GT(*outcome.dueAt, now);
            dueAt = outcome.dueAt;
        }
    }
};

TEST(MoveThrottle, ABurstGivesTheLatestPositionOnceAFrameHasPassed) {
    DrivenThrottle drag;
    drag.throttle.Begin(1000);
    for (int i = 1; i <= 50; ++i) drag.Move({i, i}, 1000 + i / 10);
    EXPECT_TRUE(drag.handed.empty());  // within the press's frame
    ASSERT_TRUE(drag.dueAt);
    EXPECT_EQ(*drag.dueAt, 1000 + kFrame);
    drag.RunTo(1000 + kFrame);
    EXPECT_EQ(drag.handed, (std::vector<Point>{{50, 50}}));
}

TEST(MoveThrottle, SteadyMovesAreNeverHandedOnWithinAFrame) {
    for (const Millis apart : {1, 5, 15, 16, 17, 40}) {
        DrivenThrottle drag;
        drag.throttle.Begin(0);
        for (int i = 1; i <= 200; ++i) drag.Move({i, 0}, i * apart);
        drag.RunTo(1000000);
        ASSERT_FALSE(drag.handed.empty()) << apart;
        EXPECT_EQ(drag.handed.back(), (Point{200, 0})) << apart;
        EXPECT_GE(drag.handedAt.front(), kFrame) << apart;
        for (std::size_t i = 1; i < drag.handedAt.size(); ++i)
            EXPECT_GE(drag.handedAt[i] - drag.handedAt[i - 1], kFrame) << apart << " ms apart, move " << i;
        // Moves a frame or more apart are each handed on at once.
        if (apart >= kFrame) {
            EXPECT_EQ(drag.handed.size(), 200u) << apart;
        }
    }
}

TEST(MoveThrottle, TheReleaseHandsOnAtOnceAndEndsTheDrag) {
    DrivenThrottle drag;
    drag.throttle.Begin(0);
    drag.Move({6, 6}, 20);  // a frame after the press: at once
    drag.Move({7, 7}, 21);  // waits
    EXPECT_TRUE(drag.throttle.Waiting());
    drag.Take(drag.throttle.End({8, 8}), 22);
    EXPECT_EQ(drag.handed, (std::vector<Point>{{6, 6}, {8, 8}}));
    EXPECT_EQ(drag.handedAt.back(), 22);
    EXPECT_FALSE(drag.throttle.Dragging());
    EXPECT_FALSE(drag.throttle.Waiting());
    // The wait that was asked for before the release hands on nothing.
    EXPECT_EQ(drag.throttle.Due(40), std::nullopt);
    // Moves after the release are no drag.
    drag.Move({9, 9}, 100);
    drag.RunTo(200);
    EXPECT_EQ(drag.handed.size(), 2u);
}

TEST(MoveThrottle, NothingIsHandedOnWhereTheLastMoveWas) {
    MoveThrottle throttle;
    // A click: pressed and released at one place.
    throttle.Begin(0);
    EXPECT_EQ(throttle.End({5, 5}), std::nullopt);
    // Away and back within a frame: a drag to the pressed pixel, which the
    // press only chose as a click.
    throttle.Begin(0);
    EXPECT_EQ(throttle.Move({9, 9}, 3).handOn, std::nullopt);
    EXPECT_EQ(throttle.Move({5, 5}, 4).handOn, std::nullopt);
    EXPECT_EQ(throttle.Due(16), (Point{5, 5}));
    // Away and back to where the last move was: nothing new.
    EXPECT_EQ(throttle.Move({7, 5}, 40).handOn, (Point{7, 5}));
    throttle.Move({8, 5}, 41);
    EXPECT_EQ(throttle.End({7, 5}), std::nullopt);
    // Released without a position: the move still waiting, if any.
    throttle.Begin(0);
    EXPECT_EQ(throttle.Move({7, 5}, 40).handOn, (Point{7, 5}));
    EXPECT_EQ(throttle.End(), std::nullopt);
    throttle.Begin(0);
    throttle.Move({6, 5}, 1);
    EXPECT_EQ(throttle.End(), (Point{6, 5}));
}

// A drag as the page has it: the pointer's way decides when it is one.
TEST(PointerDrag, AShakyClickUnderTheDistanceStaysAClick) {
    input::PointerDrag drag(8);
    drag.Press({100, 100}, 0);
    // Across and down added stay under 8, a frame and more apart.
    const input::PointerPosition shaky[] = {{103, 100}, {100, 104}, {96, 103}, {103.5, 104.4}};
    Millis now = 0;
    for (const input::PointerPosition at : shaky) {
        now += 40;
        const MoveThrottle::Outcome outcome = drag.Move(at, {51, 52}, now);
        EXPECT_EQ(outcome.handOn, std::nullopt) << at.x << ", " << at.y;
        EXPECT_EQ(outcome.dueAt, std::nullopt) << at.x << ", " << at.y;
    }
    EXPECT_EQ(drag.End(), std::nullopt);
    EXPECT_FALSE(drag.Pressed());
}

TEST(PointerDrag, FromTheDistanceOnEveryMoveCounts) {
    input::PointerDrag drag(8);
    drag.Press({100, 100}, 0);
    EXPECT_EQ(drag.Move({104, 103}, {52, 51}, 20).handOn, std::nullopt);  // 7: not yet
    EXPECT_EQ(drag.Move({104, 104}, {52, 52}, 40).handOn, (Point{52, 52}));  // 8: a drag
    // Back near the press, it is still one.
    EXPECT_EQ(drag.Move({101, 100}, {50, 51}, 60).handOn, (Point{50, 51}));
    const MoveThrottle::Outcome waiting = drag.Move({110, 100}, {55, 50}, 65);
    EXPECT_EQ(waiting.dueAt, 60 + kFrame);
    EXPECT_EQ(drag.Due(76), (Point{55, 50}));
    // Pressed again: a click until the distance anew.
    drag.End();
    drag.Press({10, 10}, 200);
    EXPECT_EQ(drag.Move({12, 10}, {6, 5}, 300).handOn, std::nullopt);
}

}  // namespace
