// Reads screenshots of the real program for the end-to-end tests.
//
//   screen_probe locate <png> <width> <height>
//       prints "x y": the top-left corner of the first gray (128,128,128)
//       frame of that outer size found on the screen
//   screen_probe pixel <png> <x> <y>
//       prints "r g b" of one pixel
//   screen_probe diff <a.png> <b.png> <x> <y> <width> <height>
//       prints how many pixels of that rectangle differ
//   screen_probe count <png> <x> <y> <width> <height> <r> <g> <b>
//       prints how many pixels of that rectangle have the colour
//   screen_probe foreign <png> <reference.png> <x> <y> <width> <height> <r> <g> <b>
//       prints how many pixels of that rectangle have a colour found
//       neither in the reference nor equal to the one given
// A pixel or rectangle that is not wholly inside the screenshot is an error
// (exit status 4, nothing on stdout): a check of a place the program's
// window was not found at must fail, not read black or "no difference".
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {
const QRgb gray = qRgb(128, 128, 128);

bool grayAt(const QImage& img, int x, int y) {
    return img.valid(x, y) && (img.pixel(x, y) & 0xffffff) == (gray & 0xffffff);
}

// A frame whose four sides are gray over their whole length, at least at
// one pixel of its outer edge.
bool frameAt(const QImage& img, int x, int y, int w, int h) {
    for (int i = 0; i < w; ++i)
        if (!grayAt(img, x + i, y) || !grayAt(img, x + i, y + h - 1)) return false;
    for (int j = 0; j < h; ++j)
        if (!grayAt(img, x, y + j) || !grayAt(img, x + w - 1, y + j)) return false;
    return true;
}

bool inside(const QImage& img, const QRect& r) {
    if (img.rect().contains(r)) return true;
    std::fprintf(stderr, "screen_probe: %d,%d %dx%d lies outside the %dx%d screenshot\n", r.x(), r.y(),
                 r.width(), r.height(), img.width(), img.height());
    return false;
}

int usage() {
    std::fprintf(stderr, "usage: screen_probe locate|pixel|diff|count|foreign ...\n");
    return 2;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return usage();
    QTextStream out(stdout);
    const QString command = args[1];
    const QImage img = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) {
        std::fprintf(stderr, "screen_probe: cannot read %s\n", qPrintable(args[2]));
        return 3;
    }
    auto num = [&](int i) { return args.value(i).toInt(); };
    if (command == "locate" && args.size() == 5) {
        const int w = num(3), h = num(4);
        for (int y = 0; y + h <= img.height(); ++y)
            for (int x = 0; x + w <= img.width(); ++x)
                if (grayAt(img, x, y) && frameAt(img, x, y, w, h)) {
                    out << x << ' ' << y << '\n';
                    return 0;
                }
        return 1;
    }
    if (command == "pixel" && args.size() == 5) {
        if (!inside(img, QRect(num(3), num(4), 1, 1))) return 4;
        const QColor c = img.pixelColor(num(3), num(4));
        out << c.red() << ' ' << c.green() << ' ' << c.blue() << '\n';
        return 0;
    }
    if (command == "diff" && args.size() == 8) {
        const QImage other = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
        if (other.isNull()) return 3;
        const QRect rect(num(4), num(5), num(6), num(7));
        if (!inside(img, rect) || !inside(other, rect)) return 4;
        int differing = 0;
        for (int y = num(5); y < num(5) + num(7); ++y)
            for (int x = num(4); x < num(4) + num(6); ++x)
                differing += img.pixel(x, y) != other.pixel(x, y);
        out << differing << '\n';
        return 0;
    }
    if (command == "count" && args.size() == 10) {
        if (!inside(img, QRect(num(3), num(4), num(5), num(6)))) return 4;
        const QRgb want = qRgb(num(7), num(8), num(9));
        int n = 0;
        for (int y = num(4); y < num(4) + num(6); ++y)
            for (int x = num(3); x < num(3) + num(5); ++x) n += img.pixel(x, y) == want;
        out << n << '\n';
        return 0;
    }
    if (command == "foreign" && args.size() == 11) {
        const QImage reference = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
        if (reference.isNull()) return 3;
        const QRect rect(num(4), num(5), num(6), num(7));
        if (!inside(img, rect)) return 4;
        QSet<QRgb> known{qRgb(num(8), num(9), num(10))};
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x) known.insert(reference.pixel(x, y));
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) n += !known.contains(img.pixel(x, y));
        out << n << '\n';
        return 0;
    }
    return usage();
}
