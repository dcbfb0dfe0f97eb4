/*
 * Puts together a lesson's picture: restyled copies of the map and panel, enlarged as whole pixel
 * blocks, with lines of text for the values beside the map. ContentOf takes the drawings and their
 * values from the lesson, and Compose or ComposePart turns that content into pixels. Layout is
 * worked out at scale 1 and multiplied by the scale only when drawing, so every size shares one
 * set of constants. For a picture that is kept and shown repeatedly, UpdateValuesLines compares
 * the values last written with the new ones and touches only lines whose text differs.
 */
#include "core/picture/picture.h"

#include "core/decimal_text.h"
#include "core/picture/colour_styles.h"
#include "core/picture/pixel_blocks.h"
#include "core/raster/text.h"
#include "core/slits/far_screen.h"

namespace picture {

namespace {
// The values stand in the free place right of the map, a little apart from
// it, at the size of the panel's larger texts.
constexpr int kValuesGap = 24;
// With ten lines of height 20 starting at 16, the last band ends at 16 + 10 * 20 = 216, just above
// the panel's top at 222. A taller line or an eleventh one would be cut off by ValuesLineBand.
constexpr int kValuesTop = 16;
constexpr int kValuesFontPx = 13;
constexpr int kValuesLineHeight = 20;

raster::Rect Placed(raster::Point at, raster::Size size) { return {at.x, at.y, size.width, size.height}; }
}  // namespace

Content ContentOf(const lesson::Lesson& lesson) {
    // The style is read once and stored with the content, so both drawings and the recorded style
    // agree. The values are those the panel was drawn with, which keeps the text matched to the
    // drawing beside it.
    const ColourStyle style = ColourStyleOf(lesson);
    return Content{Restyled(lesson.Map(), style), Restyled(lesson.Panel(), style), lesson.PanelDrawnWith(), style};
}

raster::Size PictureSize() {
    // The map covers (0, 0) to 200 x 200 and the panel starts at y = 222 with 650 x 300, so the
    // union is 650 x 522, including the empty strip between them. The same drawing sizes are
    // written out again in ValuesArea and PartSize and have to change together.
    const raster::Rect map = Placed(kMapPlace, {200, 200});
    const raster::Rect panel = Placed(kPanelPlace, {650, 300});
    const raster::Rect whole = map.united(panel);
    return {whole.width, whole.height};
}

namespace {
std::string ArrangementName(slits::Arrangement arrangement, const ValuesTexts& texts) {
    switch (arrangement) {
    case slits::Arrangement::DoubleSlit: return texts.doubleSlit;
    case slits::Arrangement::Grating: return texts.grating;
    case slits::Arrangement::SingleSlit: return texts.singleSlit;
    // Two sources have no name to show; ValuesLine handles them before the slit lines are reached.
    case slits::Arrangement::TwoSources: break;
    }
    return {};
}

std::string SlitValuesLine(const lesson::DrawnValues& values, int line, const ValuesTexts& texts) {
    const slits::SlitSetup& setup = values.slits;
    const slits::SlitGeometry geometry = setup.Geometry();
    const char separator = texts.decimalSeparator;
    // Only three lines need the values at P, whose intensity sums every
    // slit's waves: the full-screen view compares all lines at every frame.
    const auto at = [&setup] { return slits::ValuesAt(setup); };
    switch (line) {
    case 0: return texts.arrangement + ArrangementName(setup.arrangement(), texts);
    case 1: return texts.slitCount + std::to_string(geometry.slits);
    case 2:
        return geometry.slits == 1 ? std::string()
                                   : texts.slitSpacing + HundredthsText(geometry.spacing, separator) + " λ";
    case 3: return texts.slitWidth + HundredthsText(geometry.width, separator) + " λ";
    case 4: return texts.direction + HundredthsText(setup.Direction(), separator) + "°";
    case 5: return texts.pathDifference + HundredthsText(double(at().pathDifference), separator) + " λ";
    case 6:
        return texts.phaseDifference + HundredthsText(double(at().phaseDifference), separator) + "°";
    case 7:
        return texts.intensity + HundredthsText(double(at().intensity), separator);
    case 8: return texts.stepsPerPeriod + std::to_string(values.n_steps);
    default: return texts.step + std::to_string(values.step);
    }
}
}  // namespace

std::string ValuesLine(const lesson::DrawnValues& values, int line, const ValuesTexts& texts) {
    if (values.slits.arrangement() != slits::Arrangement::TwoSources)
        return SlitValuesLine(values, line, texts);
    switch (line) {
    case 0:
        return texts.distance1 + HundredthsText(values.w1, texts.decimalSeparator) + " λ";
    case 1:
        return texts.distance2 + HundredthsText(values.w2, texts.decimalSeparator) + " λ";
    case 2:
        return texts.stepsPerPeriod + std::to_string(values.n_steps);
    case 3:
        return texts.step + std::to_string(values.step);
    case 4:
        return values.phase2 == 0 ? std::string() : texts.phase2 + std::to_string(values.phase2) + "°";
    case 5:
        return values.amplitude2 == 1.0
                   ? std::string()
                   : texts.amplitude2 + HundredthsText(values.amplitude2, texts.decimalSeparator);
    default:
        return {};
    }
}

std::vector<int> ChangedValuesLines(const lesson::DrawnValues& before,
                                    const lesson::DrawnValues& after,
                                    const ValuesTexts& texts) {
    // Compared as the lines show them (two distances may read the same),
    // which is only worked out where the numbers differ at all: the
    // full-screen view asks this at every frame of a run.
    // A slit arrangement's lines depend on more than one value each.
    const bool slitsDiffer = !(before.slits == after.slits);
    // Testing `before` alone is enough because equal setups have the same arrangement. When the
    // setups differ, all ten lines are compared, which covers a change between two sources and
    // slits in either direction.
    const bool slitLines = slitsDiffer || before.slits.arrangement() != slits::Arrangement::TwoSources;
    const bool differs[kValuesLineCount] = {
        slitLines || before.w1 != after.w1, slitLines || before.w2 != after.w2,
        slitLines || before.n_steps != after.n_steps, slitLines || before.step != after.step,
        slitLines || before.phase2 != after.phase2, slitLines || before.amplitude2 != after.amplitude2,
        slitLines, slitLines, slitLines || before.n_steps != after.n_steps,
        slitLines || before.step != after.step};
    std::vector<int> changed;
    for (int line = 0; line < kValuesLineCount; ++line)
        if (differs[line] && ValuesLine(before, line, texts) != ValuesLine(after, line, texts))
            changed.push_back(line);
    return changed;
}

raster::Rect ValuesArea() {
    // Starts at the map's right edge and ends at the panel's top: at scale 1 that is x = 200,
    // width 450 and height 222.
    const int left = kMapPlace.x + 200;
    return {left, 0, PictureSize().width - left, kPanelPlace.y};
}

namespace {
raster::Rect ScaledBand(int line, int scale) {
    const raster::Rect band = ValuesLineBand(line);
    return {band.left * scale, band.top * scale, band.width * scale, band.height * scale};
}

// A line of values in `box`, its band at the scale, of the target.
void DrawValuesLineIn(raster::PixelBuffer& target, const raster::Rect& box, const std::string& text,
                      int scale) {
    // Clearing the whole box first removes a longer old text, and is all that an empty line needs.
    // Positions are taken from the box, so a line looks the same in the picture and in a separate
    // buffer of the band's size.
    target.fillRect(box, raster::kWhite);
    const int x = box.left + kValuesGap * scale;
    const int y = box.top;
    const int size = kValuesFontPx * scale;
    if (raster::HasFontSize(size)) {
        raster::DrawText(target, x, y, text, size, raster::kBlack);
        return;
    }
    // Beyond the sizes the font carries, the text of scale 1 in blocks.
    const raster::TextMetrics metrics = raster::MetricsOf(kValuesFontPx);
    raster::PixelBuffer small(raster::TextWidth(text, kValuesFontPx), metrics.height);
    raster::DrawText(small, 0, 0, text, kValuesFontPx, raster::kBlack);
    DrawPixelBlocks(target, {x, y}, small, small.rect(), scale);
}
}  // namespace

std::vector<raster::Rect> UpdateValuesLines(raster::PixelBuffer& target, lesson::DrawnValues& shown,
                                            const lesson::DrawnValues& values,
                                            const ValuesTexts& texts, int scale) {
    // The values change with the panel's frames, mostly the step alone: a
    // line is written aside and only the pixels that differ are taken.
    std::vector<raster::Rect> changed;
    // Lines not listed here are left alone, so `target` must already hold the lines for `shown`,
    // written with the same texts and scale.
    for (int line : ChangedValuesLines(shown, values, texts)) {
        const raster::Rect band = ScaledBand(line, scale);
        raster::PixelBuffer written(band.width, band.height);
        DrawValuesLineIn(written, written.rect(), ValuesLine(values, line, texts), scale);
        // `written` is already at the picture's scale, hence the block size of 1; passing `scale`
        // here would enlarge it twice.
        const raster::Rect part =
            DrawChangedPixelBlocks(target, {band.left, band.top}, written, written.rect(), 1);
        if (!part.empty()) changed.push_back(part);
    }
    // Taken over even when no line was redrawn, since numbers can differ and still read the same.
    // It has to follow the comparison, which needs the old values.
    shown = values;
    return changed;
}

raster::Rect ValuesLineBand(int line) {
    const raster::Rect area = ValuesArea();
    // The clipping keeps a band from reaching into the panel, whatever line number is given.
    return raster::Rect{area.left, kValuesTop + line * kValuesLineHeight, area.width,
                        kValuesLineHeight}
        .intersected(area);
}

void DrawValuesLine(raster::PixelBuffer& target, int line, const std::string& text, int scale) {
    DrawValuesLineIn(target, ScaledBand(line, scale), text, scale);
}

raster::PixelBuffer Compose(const Content& content, int scale, const ValuesTexts& texts) {
    const raster::Size size = PictureSize();
    raster::PixelBuffer picture(size.width * scale, size.height * scale, raster::kWhite);
    DrawPixelBlocks(picture, {kMapPlace.x * scale, kMapPlace.y * scale}, content.map,
                    content.map.rect(), scale);
    DrawPixelBlocks(picture, {kPanelPlace.x * scale, kPanelPlace.y * scale}, content.panel,
                    content.panel.rect(), scale);
    // Empty lines are drawn too, as white bands. The bands lie right of the map and above the
    // panel, so drawing them last covers neither.
    for (int line = 0; line < kValuesLineCount; ++line)
        DrawValuesLine(picture, line, ValuesLine(content.values, line, texts), scale);
    return picture;
}

}  // namespace picture

namespace picture {
raster::Point ValuesTextPlace(int line) {
    const raster::Rect band = ValuesLineBand(line);
    return {band.left + kValuesGap, band.top};
}
int ValuesFontPixelSize() { return kValuesFontPx; }
}  // namespace picture

namespace picture {
raster::Size PartSize(Part part) {
    // Sizes are at scale 1; ComposePart takes its size from the drawing itself, so the two agree
    // as long as the drawings keep these dimensions.
    switch (part) {
    case Part::Panel: return {650, 300};
    case Part::Map: return {200, 200};
    case Part::All: break;
    }
    return PictureSize();
}

raster::PixelBuffer ComposePart(const Content& content, int scale, Part part, const ValuesTexts& texts) {
    if (part == Part::All) return Compose(content, scale, texts);
    const raster::PixelBuffer& drawing = part == Part::Panel ? content.panel : content.map;
    // No white ground is needed here, because the drawing's blocks cover the buffer completely.
    // `texts` matters only for the whole picture.
    raster::PixelBuffer picture(drawing.size().width * scale, drawing.size().height * scale);
    DrawPixelBlocks(picture, {0, 0}, drawing, drawing.rect(), scale);
    return picture;
}
}  // namespace picture
