#pragma once

#include "core/lesson/lesson.h"
#include "core/picture/live_picture.h"
#include "core/picture/picture.h"
#include "core/picture/picture_options.h"
#include "core/raster/pixel_buffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The lesson as the browser page shows it: the picture of map, panel and
// values at scale 1 in one canvas (the lesson's live picture), also kept as
// the canvas's own pixel bytes (red, green, blue, alpha), and after each
// command the boxes of the pixels that changed, which the page puts on the
// canvas again: putting pixels on a canvas is what costs.
class PageLesson {
public:
    // What a command changed, as bits the page reads.
    enum Change : int {
        kPicture = 1,   // the canvas: see DirtyAreas()
        kEntries = 2,   // the fields' texts and arrow positions
        kSettings = 4,  // steps per period, pause, the sources' settings
        kLayers = 8,    // the map's lines or field shown or hidden
        kRun = 16,      // whether a run goes on, and when its next pass is due
        kError = 32,    // a message to show: see Message()
    };
    // The bits by the names the page's script knows them by; its constants
    // are made from this table when the page is built.
    static constexpr std::pair<const char*, int> kChangeNames[] = {
        {"picture", kPicture}, {"entries", kEntries}, {"settings", kSettings},
        {"layers", kLayers},   {"run", kRun},         {"error", kError},
    };

    PageLesson();

    // The words of the lines of values (German unless given); before Open.
    void SetValuesTexts(picture::ValuesTexts texts) { texts_ = std::move(texts); }
    const picture::ValuesTexts& ValuesTexts() const { return texts_; }

    // Start-up as a link asks for it: the options of `--picture` (an
    // option not given is missing). A bad option is reported in Message()
    // and the lesson starts with the start values instead. The message is
    // the command line's: a link's options are its options.
    int Open(const picture::GivenOptions& given);
    // Start-up for a link's query, as the page's address has it
    // (picture::ReadLinkQuery).
    int OpenLink(const std::string& query);

    // A command of the lesson (lesson/command.h), carried out and shown:
    // what it changed, as Change bits.
    int Apply(const lesson::Command& command);
    // Source 2's settings as typed in the page's fields: the phase shift in
    // whole degrees, the amplitude with a comma or a full stop. A text that
    // is no such number in its range is reported in Message() (the first
    // of the two that is) and nothing changes.
    int SetSources(const std::string& phase2, const std::string& amplitude2);
    // The slit settings' dialog: the grating's count, the spacing and the
    // width as typed (a comma or a full stop), taken together as one
    // SetSlits; a text that is no number is refused with the distance
    // fields' message, a value out of range with the lesson's.
    int SetSlitTexts(const std::string& count, const std::string& spacing, const std::string& width);
    const lesson::Lesson& lesson() const { return lesson_; }

    // The canvas: 650 x 522 pixels of four bytes.
    const std::uint8_t* CanvasBytes() const {
        return reinterpret_cast<const std::uint8_t*>(canvas_.data());
    }
    raster::Size CanvasSize() const { return live_->Pixels().size(); }
    // The parts of the canvas the last command changed: every changed
    // pixel lies in one of them.
    const std::vector<raster::Rect>& DirtyAreas() const { return dirty_; }
    // The message of the last command, if it gave one.
    const lesson::Message& Message() const { return message_; }

    // The picture at a scale, as the pixel bytes of a PNG to save.
    const std::vector<std::uint8_t>& Composed(int scale);
    raster::Size ComposedSize() const { return composedSize_; }

    // The query of a link that opens what the picture shows; kept until
    // the next call.
    const std::string& LinkQuery();
    // Source 2's amplitude for its field (AmplitudeText); kept until the
    // next call.
    const std::string& Amplitude2Text();
    // What the picture shows, in words (lesson::Description), made anew;
    // Described() keeps it until the next call.
    const std::vector<lesson::Message>& Describe();
    const std::vector<lesson::Message>& Described() const { return description_; }

private:
    // What the lesson says it changed, put on the canvas; as Change bits.
    int Shown(const lesson::Changes& changes);
    // The whole picture made anew and put on the canvas.
    void ShowWhole();

    lesson::Lesson lesson_;
    picture::ValuesTexts texts_;
    // The picture the canvas shows, in the drawings' own colours.
    std::optional<picture::LivePicture> live_;
    // One word a pixel, its bytes in the canvas's order.
    std::vector<std::uint32_t> canvas_;
    std::vector<raster::Rect> dirty_;
    lesson::Message message_;
    std::vector<std::uint8_t> composed_;
    raster::Size composedSize_;
    std::string link_;
    std::string amplitude2Text_;
    std::vector<lesson::Message> description_;
};

using picture::AmplitudeText;

// Canvas bytes (red, green, blue, alpha) of a part of the pixels.
void CopyAsCanvasBytes(const raster::PixelBuffer& pixels, const raster::Rect& area,
                       std::uint8_t* bytes);
