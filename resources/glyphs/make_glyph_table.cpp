// Writes src/core/raster/dejavu_sans_glyphs.cpp: the glyphs of DejaVu Sans
// at the pixel sizes the program writes with, drawn by Qt exactly as the
// program drew its texts with QPainter (the window font, NoAntialias, Qt's
// default hinting), so that the engine's texts keep their pixels on every
// machine without asking the machine for fonts.
//
// Not part of the program's build: run it when the table has to change
// (see README.md next to this file). Before it writes anything it lays out
// and draws a few thousand texts with the table and compares them with
// Qt's, pixel for pixel; it stops on the first difference.

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const int kSizes[] = {11, 13, 26, 39, 52};
// The program's own texts, checked first.
const char* const kSamples[] = {
    "0", "90", "-45", "359", "180", "270", "Entfernung 1: 1,50 λ", "Entfernung 2: 2,25 λ",
    "Schritte pro Periode: 16", "Schritt: 3", "Schritt: 15", "Gangunterschied: 0,75 λ",
    "Größe Äpfel Öl Übung ß", "−12°", "AVAToWay fifl ffi office", "Δs = 1,00 λ",
    "Δφ = 180°", "A = 0,00", "A² = 0,00"};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "make_glyph_table: %s\n", why.c_str());
    std::exit(1);
}

// As the program's window font (src/drawing/window_style.cpp) with the
// style the canvas drew its texts in.
QFont ProgramFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int To64(qreal v) {
    const qreal scaled = v * 64;
    const long rounded = std::lround(scaled);
    if (std::fabs(scaled - qreal(rounded)) > 1e-6)
        Fail("a distance of Qt's layout is not a whole number of 1/64 pixel");
    return int(rounded);
}

struct Laid {
    std::vector<quint32> glyphs;
    std::vector<int> x;  // pen positions, 1/64 pixel
    QRawFont font;
};

Laid Layout(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Runs come by font and script, not necessarily in order along the line.
    std::vector<std::pair<int, quint32>> placed;
    Laid laid;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<quint32> indexes = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size(); ++i) placed.push_back({To64(positions[i].x()), indexes[i]});
        laid.font = run.rawFont();
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [x, glyph] : placed) {
        laid.x.push_back(x);
        laid.glyphs.push_back(glyph);
    }
    return laid;
}

// What one glyph sets, drawn alone at a whole-pixel pen position.
struct Bitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<bool> bits;
};

template <class Paint>
Bitmap Capture(Paint paint) {
    const int size = 300;
    const QPoint origin(100, 180);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(Qt::black);
        paint(painter, origin);
    }
    int x0 = size, y0 = size, x1 = -1, y1 = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == qRgb(255, 255, 255)) continue;
            if (c != qRgb(0, 0, 0)) Fail("a glyph came out smoothed");
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    Bitmap b;
    if (x1 < 0) return b;
    if (x0 == 0 || y0 == 0 || x1 == size - 1 || y1 == size - 1) Fail("a glyph does not fit");
    b.left = x0 - origin.x();
    b.top = y0 - origin.y();
    b.width = x1 - x0 + 1;
    b.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) b.bits.push_back(image.pixel(x, y) == qRgb(0, 0, 0));
    return b;
}

// A character of the table, or a ligature Qt's shaping puts in place of
// several.
struct Unit {
    QString text;
    char32_t code = 0;
    quint32 glyph = 0;
    int advance = 0;
    Bitmap bitmap;
};

struct Table {
    int pixelSize = 0, ascent = 0, height = 0;
    std::vector<Unit> units;  // sorted by code
    Unit box;
    std::map<std::pair<char32_t, char32_t>, int> kerning;
    std::vector<std::pair<QString, char32_t>> ligatures;  // longest first
};

QString Characters() {
    QString chars;
    for (int c = 32; c < 127; ++c) chars += QChar(c);
    chars += QString::fromUtf8("λäöüÄÖÜß−°Δφ²");
    return chars;
}

// Qt shapes a text in runs of one script each, and kerns only within a
// run: digits, spaces and signs belong to the run they stand in (at the
// start, to the first letter's), a letter of another script starts a new
// run. The table's letters are Latin but for λ, Δ and φ.
enum class Script { Common, Latin, Greek };

Script ScriptOf(char32_t code) {
    if (code == 0x3BB || code == 0x394 || code == 0x3C6) return Script::Greek;
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == 0xE4 || code == 0xF6 ||
        code == 0xFC || code == 0xC4 || code == 0xD6 || code == 0xDC || code == 0xDF ||
        (code >= 0xFB00 && code <= 0xFB04))
        return Script::Latin;
    return Script::Common;
}

const Unit& UnitOf(const Table& t, char32_t code) {
    for (const Unit& u : t.units)
        if (u.code == code) return u;
    Fail("no glyph for a code the table itself made");
}

Table Make(int pixelSize) {
    const QFont font = ProgramFont(pixelSize);
    if (QFontInfo(font).family() != QStringLiteral("DejaVu Sans"))
        Fail("the program's font does not resolve to DejaVu Sans here (fonts-dejavu-core)");
    const QFontMetrics metrics(font);
    Table t;
    t.pixelSize = pixelSize;
    t.ascent = metrics.ascent();
    t.height = metrics.height();

    // The ligatures Qt makes with this font, longest first, so that a text
    // is cut into them as the shaping does.
    const std::pair<const char*, char32_t> candidates[] = {
        {"ffi", 0xFB03}, {"ffl", 0xFB04}, {"ff", 0xFB00}, {"fi", 0xFB01}, {"fl", 0xFB02}};
    std::vector<Unit> units;
    for (const QChar c : Characters()) {
        Unit u;
        u.text = QString(c);
        u.code = c.unicode();
        units.push_back(u);
    }
    for (const auto& [text, code] : candidates) {
        if (Layout(font, QString::fromLatin1(text)).glyphs.size() != 1) continue;
        Unit u;
        u.text = QString::fromLatin1(text);
        u.code = code;
        units.push_back(u);
        t.ligatures.push_back({u.text, code});
    }

    QRawFont raw;
    for (Unit& u : units) {
        const Laid laid = Layout(font, u.text);
        if (laid.glyphs.size() != 1) Fail("a character is not one glyph");
        u.glyph = laid.glyphs[0];
        raw = laid.font;
        u.advance = To64(raw.advancesForGlyphIndexes(QVector<quint32>{u.glyph})[0].x());
        u.bitmap = Capture([&](QPainter& p, QPoint at) {
            p.setFont(font);
            p.drawText(at, u.text);
        });
    }
    // The font's own box (glyph 0), drawn by the same font engine.
    t.box.code = 0;
    t.box.glyph = 0;
    t.box.advance = To64(raw.advancesForGlyphIndexes(QVector<quint32>{0})[0].x());
    t.box.bitmap = Capture([&](QPainter& p, QPoint at) {
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes({0});
        run.setPositions({QPointF(0, 0)});
        p.drawGlyphRun(at, run);
    });
    if (t.box.bitmap.width == 0) Fail("the font's box is empty");

    // Kerning: where the second glyph of every pair stands against the
    // first one's advance, within one run. Pairs that shape into a ligature
    // never meet; letters of two scripts never share a run. Two signs can
    // stand in a run of any script: they must kern alike in each.
    for (const Unit& a : units)
        for (const Unit& b : units) {
            const Script sa = ScriptOf(a.code), sb = ScriptOf(b.code);
            if (sa != Script::Common && sb != Script::Common && sa != sb) continue;
            std::vector<QString> contexts{QString()};
            if (sa == Script::Common && sb == Script::Common)
                contexts = {QString(), QStringLiteral("n"), QString::fromUtf8("λ")};
            bool first = true, met = false;
            int adjust = 0;
            for (const QString& before : contexts) {
                const Laid laid = Layout(font, before + a.text + b.text);
                const std::size_t n = laid.glyphs.size();
                if (n != std::size_t(before.size()) + 2 || laid.glyphs[n - 2] != a.glyph ||
                    laid.glyphs[n - 1] != b.glyph) {
                    if (!first) Fail("a pair shapes differently in another script's run");
                    break;
                }
                const int here = laid.x[n - 1] - laid.x[n - 2] - a.advance;
                if (!first && here != adjust) Fail("a pair kerns differently in another script's run");
                adjust = here;
                first = false;
                met = true;
            }
            if (met && adjust != 0) t.kerning[{a.code, b.code}] = adjust;
        }

    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.code < b.code; });
    t.units = units;
    return t;
}

// Cuts a text into the table's units the way the engine does.
std::vector<const Unit*> Cut(const Table& t, const QString& text) {
    std::vector<const Unit*> out;
    for (int i = 0; i < text.size();) {
        const Unit* found = nullptr;
        int length = 1;
        for (const auto& [lig, code] : t.ligatures)
            if (text.mid(i, lig.size()) == lig) {
                found = &UnitOf(t, code);
                length = int(lig.size());
                break;
            }
        if (!found)
            for (const Unit& u : t.units)
                if (u.text == text.mid(i, 1)) found = &u;
        out.push_back(found ? found : &t.box);
        i += length;
    }
    return out;
}

// The table's layout of a text: pen positions and the cell width.
std::vector<int> Positions(const Table& t, const std::vector<const Unit*>& units, int* width) {
    std::vector<int> x;
    int pen = 0;
    Script run = Script::Common;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Script s = ScriptOf(units[i]->code);
        const bool newRun = s != Script::Common && run != Script::Common && s != run;
        if (s != Script::Common) run = s;
        if (i > 0 && !newRun) {
            const auto k = t.kerning.find({units[i - 1]->code, units[i]->code});
            if (k != t.kerning.end()) pen += k->second;
        }
        x.push_back(pen);
        pen += units[i]->advance;
    }
    *width = (pen + 32) >> 6;
    return x;
}

void Check(const Table& t, const QString& text) {
    const QFont font = ProgramFont(t.pixelSize);
    const QFontMetrics metrics(font);
    const std::vector<const Unit*> units = Cut(t, text);
    int width = 0;
    const std::vector<int> x = Positions(t, units, &width);
    const std::string where = " (" + std::to_string(t.pixelSize) + " px, \"" + text.toStdString() + "\")";

    const Laid laid = Layout(font, text);
    if (laid.x != x) Fail("glyph positions differ from Qt's" + where);
    if (metrics.horizontalAdvance(text) != width) Fail("cell width differs from Qt's" + where);

    const int w = width + 80, h = t.height + 40;
    const QPoint origin(30, 20 + t.ascent);
    QImage qt(w, h, QImage::Format_RGB32);
    qt.fill(Qt::white);
    {
        QPainter p(&qt);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(origin, text);
    }
    QImage ours(w, h, QImage::Format_RGB32);
    ours.fill(Qt::white);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Bitmap& b = units[i]->bitmap;
        // Each glyph stands at the whole pixel at or left of its position.
        const int px = origin.x() + (x[i] >> 6) + b.left;
        const int py = origin.y() + b.top;
        for (int r = 0; r < b.height; ++r)
            for (int c = 0; c < b.width; ++c)
                if (b.bits[std::size_t(r * b.width + c)]) ours.setPixel(px + c, py + r, qRgb(0, 0, 0));
    }
    if (qt != ours) Fail("pixels differ from Qt's drawText" + where);
}

void CheckAll(const Table& t) {
    for (const char* s : kSamples) Check(t, QString::fromUtf8(s));
    const QString chars = Characters();
    std::mt19937 random(t.pixelSize);
    for (int n = 0; n < 2000; ++n) {
        QString text;
        const int length = 1 + int(random() % 14);
        for (int i = 0; i < length; ++i) text += chars[int(random() % unsigned(chars.size()))];
        Check(t, text);
    }
}

std::string Hex(const Bitmap& b) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    const int rowBytes = (b.width + 7) / 8;
    for (int r = 0; r < b.height; ++r)
        for (int byte = 0; byte < rowBytes; ++byte) {
            int v = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int c = byte * 8 + bit;
                if (c < b.width && b.bits[std::size_t(r * b.width + c)]) v |= 0x80 >> bit;
            }
            out += digits[v >> 4];
            out += digits[v & 15];
        }
    return out;
}

std::string GlyphLine(const Unit& u) {
    char head[96];
    std::snprintf(head, sizeof head, "    {0x%04x, %d, %d, %d, %d, %d, \"", unsigned(u.code), u.advance,
                  u.bitmap.left, u.bitmap.top, u.bitmap.width, u.bitmap.height);
    if (u.bitmap.left < -128 || u.bitmap.left > 127 || u.bitmap.top < -128 || u.bitmap.top > 127 ||
        u.bitmap.width > 255 || u.bitmap.height > 255 || u.advance > 32767)
        Fail("a glyph does not fit the table's fields");
    return head + Hex(u.bitmap) + "\"},\n";
}

void Write(const std::vector<Table>& tables, const char* path) {
    std::string out;
    out += "// Generated by resources/glyphs/make_glyph_table.cpp: do not edit.\n"
           "// DejaVu Sans (Debian's fonts-dejavu-core), drawn once without smoothing\n"
           "// at the pixel sizes the program writes with; glyphs under the Bitstream\n"
           "// Vera licence (resources/glyphs/LICENSE.DejaVu).\n"
           "// To make it again (Debian 12, Qt 6, fonts-dejavu-core installed):\n"
           "//   cmake -S resources/glyphs -B /tmp/glyphs && cmake --build /tmp/glyphs\n"
           "//   QT_QPA_PLATFORM=offscreen /tmp/glyphs/make_glyph_table src/core/raster/dejavu_sans_glyphs.cpp\n"
           "\n"
           "#include \"core/raster/glyph_table.h\"\n"
           "\n"
           "namespace raster::glyphs {\n"
           "namespace {\n";
    for (const Table& t : tables) {
        const std::string n = std::to_string(t.pixelSize);
        out += "\nconst Glyph kGlyphs" + n + "[] = {\n";
        for (const Unit& u : t.units) out += GlyphLine(u);
        out += "};\nconst Glyph kBox" + n + " = " + GlyphLine(t.box).substr(4);
        out.replace(out.size() - 2, 1, ";");
        out += "const Kerning kKerning" + n + "[] = {\n";
        std::string line = "   ";
        for (const auto& [pair, adjust] : t.kerning) {
            char item[48];
            std::snprintf(item, sizeof item, " {0x%x, 0x%x, %d},", unsigned(pair.first),
                          unsigned(pair.second), adjust);
            if (line.size() + std::strlen(item) > 96) {
                out += line + "\n";
                line = "   ";
            }
            line += item;
        }
        out += line + "\n};\n";
    }
    out += "\n}  // namespace\n\nextern const FontSize kFontSizes[] = {\n";
    for (const Table& t : tables) {
        const std::string n = std::to_string(t.pixelSize);
        out += "    {" + n + ", " + std::to_string(t.ascent) + ", " + std::to_string(t.height) +
               ", kGlyphs" + n + ", sizeof kGlyphs" + n + " / sizeof kGlyphs" + n +
               "[0], kKerning" + n + ",\n     sizeof kKerning" + n + " / sizeof kKerning" + n +
               "[0], &kBox" + n + "},\n";
    }
    out += "};\nextern const std::size_t kFontSizeCount = sizeof kFontSizes / sizeof kFontSizes[0];\n\n"
           "}  // namespace raster::glyphs\n";
    std::FILE* f = std::fopen(path, "w");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
        Fail(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) Fail("usage: make_glyph_table <output .cpp>");
    std::vector<Table> tables;
    for (const int size : kSizes) {
        tables.push_back(Make(size));
        CheckAll(tables.back());
        std::printf("%d px: %zu glyphs, %zu kerning pairs, ascent %d, height %d\n", size,
                    tables.back().units.size(), tables.back().kerning.size(), tables.back().ascent,
                    tables.back().height);
    }
    Write(tables, argv[1]);
    return 0;
}
