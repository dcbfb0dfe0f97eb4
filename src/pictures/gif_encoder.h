#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// An animated GIF (GIF89a, written by giflib): the frames, all of one
// size, each shown for delay_ms (GIF counts in hundredths of a second, so
// it is rounded to those, at least one), looping forever. The frames share
// one colour table; the program's pictures have far fewer than the 256
// colours a GIF holds, and should a picture have more, each further colour
// is shown as the nearest one in the table. Empty on failure.
QByteArray AnimatedGif(const std::vector<QImage>& frames, int delay_ms);

// The GIF delay for a pause of delay_ms, in hundredths of a second.
int GifDelayHundredths(int delay_ms);
