#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>
#include <vector>

// Browsers and presentation programs show a GIF frame of less than 20 ms
// for 100 ms, five to ten times too slow: no frame is written shorter.
inline constexpr int kShortestGifFrameMs = 20;

// The GIF delay for a pause of delay_ms, in hundredths of a second (GIF
// counts in those): rounded to them, and at least kShortestGifFrameMs.
int GifDelayHundredths(int delay_ms);

// An animated GIF (GIF89a, written by giflib), written frame by frame as
// the frames are drawn: each frame is encoded when it is added, and only
// the colour indices of the last one are kept, so memory does not grow
// with the number of frames. The frames are all of one size, each shown
// for delay_ms (see GifDelayHundredths), looping forever. A frame is
// written only where it differs from the one before, which stays on show
// around it. The colours are numbered as they first appear; the table of
// the first frame is the file's, and a frame that brings new colours
// carries a table of its own. The program's pictures have far fewer than
// the 256 colours a GIF holds; should the frames have more, each further
// colour is shown as the nearest one known.
class GifWriter {
public:
    explicit GifWriter(int delay_ms);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // False once anything has failed (a frame of another size, giflib).
    bool AddFrame(const QImage& frame);
    // The whole file; empty on failure or without a frame.
    QByteArray Finish();

private:
    class Encoder;
    std::unique_ptr<Encoder> encoder_;
};

// The GIF of the frames, all added to one GifWriter.
QByteArray AnimatedGif(const std::vector<QImage>& frames, int delay_ms);
