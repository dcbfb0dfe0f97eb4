#include "pictures/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {
constexpr int kMaxColours = 256;

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// The colours of all frames so far, in the order they first appear; a
// colour keeps its number from frame to frame.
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
    int size() const { return int(colours_.size()); }

    // A colour table of the colours so far, its size a power of two
    // (at least 2, as GIF wants).
    ColorMapObject* NewColourMap() const {
        int tableSize = 2;
        while (tableSize < size()) tableSize *= 2;
        std::vector<GifColorType> table(tableSize, GifColorType{0, 0, 0});
        for (int i = 0; i < size(); ++i)
            table[i] = GifColorType{GifByteType(qRed(colours_[i])), GifByteType(qGreen(colours_[i])),
                                    GifByteType(qBlue(colours_[i]))};
        return GifMakeMapObject(tableSize, table.data());
    }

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

// giflib keeps its own copy of a frame's colour table and drops it
// unfreed when the next frame comes without one, or when the file is
// closed: the copy is freed here before either.
void DropFrameColourMap(GifFileType* gif) {
    if (!gif->Image.ColorMap) return;
    GifFreeMapObject(gif->Image.ColorMap);
    gif->Image.ColorMap = nullptr;
}

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapFreer>;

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
    // The frame stays on show under the next, which covers only what
    // changes.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = hundredths;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    const size_t length = EGifGCBToExtension(&control, block);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), block) == GIF_OK;
}

// The smallest rectangle holding every pixel in which the two index
// pictures of that width differ; empty when they are equal.
QRect Difference(const std::vector<GifByteType>& a, const std::vector<GifByteType>& b, int width) {
    const int height = int(a.size()) / width;
    auto row = [&](int y) { return size_t(y) * width; };
    auto rowDiffers = [&](int y) {
        return !std::equal(a.begin() + row(y), a.begin() + row(y + 1), b.begin() + row(y));
    };
    int top = 0;
    while (top < height && !rowDiffers(top)) ++top;
    if (top == height) return {};
    int bottom = height - 1;
    while (!rowDiffers(bottom)) --bottom;
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const GifByteType* pa = a.data() + row(y);
        const GifByteType* pb = b.data() + row(y);
        // Most rows change nowhere beyond the edges found so far: one
        // block comparison tells.
        if (std::memcmp(pa, pb, size_t(left)) != 0) {
            int x = 0;
            while (pa[x] == pb[x]) ++x;
            left = x;
        }
        if (std::memcmp(pa + right + 1, pb + right + 1, size_t(width - right - 1)) != 0) {
            int x = width - 1;
            while (pa[x] == pb[x]) --x;
            right = x;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

int GifDelayHundredths(int delay_ms) {
    return std::max(kShortestGifFrameMs / 10, int(std::lround(delay_ms / 10.0)));
}

class GifWriter::Encoder {
public:
    explicit Encoder(int delay_ms) : hundredths_(GifDelayHundredths(delay_ms)) {}
    ~Encoder() {
        if (!gif_) return;
        DropFrameColourMap(gif_);
        EGifCloseFile(gif_, nullptr);
    }

    bool Add(const QImage& frame) {
        if (failed_ || frame.isNull() || (gif_ && frame.size() != size_)) return Fail();
        const int highest = Index(frame.convertToFormat(QImage::Format_RGB32));
        if (!gif_ && !Begin(frame.size())) return Fail();
        // A frame with colours beyond the file's table carries all known;
        // their numbers stay, so it still need only cover what changed.
        ColourMap own;
        if (highest >= fileColours_) {
            own.reset(palette_.NewColourMap());
            if (!own) return Fail();
        }
        QRect changed = previous_.empty() ? QRect(QPoint(0, 0), size_)
                                          : Difference(previous_, current_, size_.width());
        // Where nothing changed, one pixel keeps the frame's time.
        if (changed.isEmpty()) changed = QRect(0, 0, 1, 1);
        DropFrameColourMap(gif_);
        if (!PutDelay(gif_, hundredths_) ||
            EGifPutImageDesc(gif_, changed.x(), changed.y(), changed.width(), changed.height(),
                             false, own.get()) != GIF_OK)
            return Fail();
        for (int y = changed.top(); y <= changed.bottom(); ++y)
            if (EGifPutLine(gif_, current_.data() + size_t(y) * size_.width() + changed.x(),
                            changed.width()) != GIF_OK)
                return Fail();
        std::swap(previous_, current_);
        return true;
    }

    QByteArray Finish() {
        if (failed_ || !gif_) return {};
        // Closing writes the trailer; only then are the bytes complete.
        DropFrameColourMap(gif_);
        const int closed = EGifCloseFile(gif_, nullptr);
        gif_ = nullptr;
        if (closed != GIF_OK) return {};
        return bytes_;
    }

private:
    bool Fail() {
        failed_ = true;
        return false;
    }

    // The frame as colour numbers into current_; returns the highest.
    int Index(const QImage& rgb) {
        const int width = rgb.width(), height = rgb.height();
        current_.resize(size_t(width) * height);
        // Runs of one colour are the rule in these drawings: look each run
        // up once.
        QRgb runColour = rgb.pixel(0, 0);
        GifByteType runIndex = palette_.IndexOf(runColour);
        GifByteType highest = runIndex;
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            GifByteType* out = current_.data() + size_t(y) * width;
            for (int x = 0; x < width;) {
                const int runEnd = int(
                    std::find_if(line + x, line + width, [=](QRgb c) { return c != runColour; }) -
                    line);
                std::memset(out + x, runIndex, size_t(runEnd - x));
                x = runEnd;
                if (x == width) break;
                runColour = line[x];
                runIndex = palette_.IndexOf(runColour);
                highest = std::max(highest, runIndex);
            }
        }
        return highest;
    }

    // The header with the first frame's colours as the file's table.
    bool Begin(QSize size) {
        size_ = size;
        fileColours_ = palette_.size();
        const ColourMap table(palette_.NewColourMap());
        if (!table) return false;
        int error = 0;
        gif_ = EGifOpen(&bytes_, AppendToBuffer, &error);
        if (!gif_) return false;
        EGifSetGifVersion(gif_, true);
        return EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, table.get()) == GIF_OK &&
               PutLoopForever(gif_);
    }

    const int hundredths_;
    QByteArray bytes_;
    GifFileType* gif_ = nullptr;
    QSize size_;
    Palette palette_;
    int fileColours_ = 0;
    std::vector<GifByteType> previous_, current_;
    bool failed_ = false;
};

GifWriter::GifWriter(int delay_ms) : encoder_(std::make_unique<Encoder>(delay_ms)) {}
GifWriter::~GifWriter() = default;
bool GifWriter::AddFrame(const QImage& frame) { return encoder_->Add(frame); }
QByteArray GifWriter::Finish() { return encoder_->Finish(); }

QByteArray AnimatedGif(const std::vector<QImage>& frames, int delay_ms) {
    GifWriter gif(delay_ms);
    for (const QImage& frame : frames)
        if (!gif.AddFrame(frame)) return {};
    return gif.Finish();
}
