// The full-screen layout over every size of screen from a phone's to
// beyond 4K, in steps that meet odd sizes: what the window's view and the
// browser page both rely on, which a table of common screens would not
// reach.

#include "core/picture/picture.h"
#include "core/picture/screen_layout.h"

#include <gtest/gtest.h>

namespace {
bool Overlap(const raster::Rect& a, const raster::Rect& b) {
    return !a.empty() && !b.empty() && a.left < b.left + b.width && b.left < a.left + a.width &&
           a.top < b.top + b.height && b.top < a.top + a.height;
}
bool Inside(const raster::Rect& a, raster::Size screen) {
    return a.left >= 0 && a.top >= 0 && a.left + a.width <= screen.width && a.top + a.height <= screen.height;
}
}  // namespace

TEST(ScreenLayout, PictureAndKeyStripShareNoPixelAndKeepTheirShape) {
    const raster::Size picture = picture::PictureSize();
    for (int width = 200; width <= 4000; width += 37) {
        for (int height = 150; height <= 2500; height += 29) {
            const raster::Size screen{width, height};
            const picture::ScreenLayout layout = picture::LayOutScreen(screen);
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            ASSERT_FALSE(Overlap(layout.picture, layout.keyStrip));
            ASSERT_TRUE(Inside(layout.keyStrip, screen));
            if (!layout.keyStrip.empty()) {
                ASSERT_EQ(layout.keyStrip.width, width);
            }
            const bool fitsAtOne = width >= picture.width && height - picture::KeyStripHeight(height) >= picture.height;
            if (!fitsAtOne) {
                // Too small: the picture at its own size from the top left.
                ASSERT_EQ(layout.wholeScale, 1);
                ASSERT_EQ(layout.picture.width, picture.width);
                continue;
            }
            ASSERT_TRUE(Inside(layout.picture, screen));
            ASSERT_EQ(layout.keyStrip.top + layout.keyStrip.height, height);
            const bool whole = layout.picture.width == picture.width * layout.wholeScale &&
                               layout.picture.height == picture.height * layout.wholeScale;
            // Stretched, the picture keeps its proportions to a pixel, and is
            // composed at 1.
            if (!whole) {
                ASSERT_EQ(layout.wholeScale, 1);
                ASSERT_NEAR(double(layout.picture.width) / picture.width,
                            double(layout.picture.height) / picture.height, 1.0 / picture.height);
            }
            // Either way it fills 90 % of the width or of the room above the
            // strip.
            const int room = height - picture::KeyStripHeight(height);
            ASSERT_TRUE(layout.picture.width * 10 >= width * 9 || layout.picture.height * 10 >= room * 9);
        }
    }
}
