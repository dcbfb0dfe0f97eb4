#include "pictures/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace {
constexpr int kMaxColours = 256;

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// The colours of all frames, in the order they first appear, and each
// pixel's index into them.
class Palette {
public:
    GifByteType IndexOf(QRgb colour) {
        colour &= 0xffffff;
        const auto known = index_.find(colour);
        if (known != index_.end()) return known->second;
        GifByteType index;
        if (colours_.size() < kMaxColours) {
            index = GifByteType(colours_.size());
            colours_.push_back(colour);
        } else {
            index = Nearest(colour);
        }
        index_.emplace(colour, index);
        return index;
    }
    const std::vector<QRgb>& colours() const { return colours_; }

private:
    GifByteType Nearest(QRgb colour) const {
        auto distance = [colour](QRgb c) {
            const int r = qRed(c) - qRed(colour), g = qGreen(c) - qGreen(colour),
                      b = qBlue(c) - qBlue(colour);
            return r * r + g * g + b * b;
        };
        const auto best = std::min_element(colours_.begin(), colours_.end(),
                                           [&](QRgb a, QRgb b) { return distance(a) < distance(b); });
        return GifByteType(best - colours_.begin());
    }

    std::vector<QRgb> colours_;
    std::unordered_map<QRgb, GifByteType> index_;
};

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool PutLoopForever(GifFileType* gif) {
    // The application extension that browsers and slide programs read as
    // "repeat": a count of 0 is forever.
    static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutDelay(GifFileType* gif, int hundredths) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = hundredths;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    const size_t length = EGifGCBToExtension(&control, block);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), block) == GIF_OK;
}
}  // namespace

int GifDelayHundredths(int delay_ms) {
    return std::max(1, int(std::lround(delay_ms / 10.0)));
}

QByteArray AnimatedGif(const std::vector<QImage>& frames, int delay_ms) {
    if (frames.empty()) return {};
    const int width = frames.front().width(), height = frames.front().height();

    // Every frame as colour indices first: the table must be complete
    // before the header is written.
    Palette palette;
    std::vector<std::vector<GifByteType>> indexed;
    for (const QImage& frame : frames) {
        if (frame.size() != frames.front().size()) return {};
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        std::vector<GifByteType> pixels(size_t(width) * height);
        // Runs of one colour are the rule in these drawings: look each run
        // up once.
        QRgb runColour = rgb.pixel(0, 0);
        GifByteType runIndex = palette.IndexOf(runColour);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (line[x] != runColour) {
                    runColour = line[x];
                    runIndex = palette.IndexOf(runColour);
                }
                pixels[size_t(y) * width + x] = runIndex;
            }
        }
        indexed.push_back(std::move(pixels));
    }

    // The table's size is a power of two, at least 2.
    int tableSize = 2;
    while (tableSize < int(palette.colours().size())) tableSize *= 2;
    std::vector<GifColorType> table(tableSize, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.colours().size(); ++i) {
        const QRgb c = palette.colours()[i];
        table[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    const std::unique_ptr<ColorMapObject, MapFreer> colourMap(
        GifMakeMapObject(tableSize, table.data()));
    if (!colourMap) return {};

    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendToBuffer, &error));
    if (!gif) return {};
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, colourMap.get()) != GIF_OK ||
        !PutLoopForever(gif.get()))
        return {};
    const int hundredths = GifDelayHundredths(delay_ms);
    for (auto& pixels : indexed) {
        if (!PutDelay(gif.get(), hundredths) ||
            EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK)
            return {};
        for (int y = 0; y < height; ++y)
            if (EGifPutLine(gif.get(), pixels.data() + size_t(y) * width, width) != GIF_OK) return {};
    }
    // Closing writes the trailer; only then are the bytes complete.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK) return {};
    return bytes;
}
