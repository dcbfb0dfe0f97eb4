#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <set>

namespace {
QByteArray pictureBytes() {
    QFile file(QStringLiteral(":/lurenta/program_icon.bmp"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

quint16 u16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
qint32 i32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// The 16 standard VGA colours in the order of the Windows 16-colour palette.
struct Rgb {
    int r, g, b;
};
const Rgb kVga[16] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                      {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                      {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                      {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

constexpr int kFileHeader = 14, kInfoHeader = 40, kPalette = 64, kPixels = 512;
}  // namespace

class TestProgramPicture : public QObject {
    Q_OBJECT
private slots:
    void fileHeader() {
        const QByteArray bytes = pictureBytes();
        QCOMPARE(bytes.size(), 630);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(u32(bytes, 2), 630u);                                            // file size
        QCOMPARE(u32(bytes, 6), 0u);                                              // reserved
        QCOMPARE(u32(bytes, 10), quint32(kFileHeader + kInfoHeader + kPalette));  // pixels at 118
    }

    void infoHeader() {
        const QByteArray bytes = pictureBytes();
        QCOMPARE(bytes.size(), 630);
        const int h = kFileHeader;
        QCOMPARE(u32(bytes, h + 0), quint32(kInfoHeader));
        QCOMPARE(i32(bytes, h + 4), 32);           // width
        QCOMPARE(i32(bytes, h + 8), 32);           // height, positive: rows from the bottom up
        QCOMPARE(u16(bytes, h + 12), quint16(1));  // planes
        QCOMPARE(u16(bytes, h + 14), quint16(4));  // bits per pixel
        QCOMPARE(u32(bytes, h + 16), 0u);          // no compression
        const quint32 imageSize = u32(bytes, h + 20);
        QVERIFY(imageSize == 0 || imageSize == quint32(kPixels));
        const quint32 coloursUsed = u32(bytes, h + 32);
        QVERIFY(coloursUsed == 0 || coloursUsed == 16);
        // 32 pixels of 4 bits are 16 bytes, already a multiple of 4: no padding.
        QCOMPARE(bytes.size() - kFileHeader - kInfoHeader - kPalette, 32 * 16);
    }

    void paletteIsTheSixteenVgaColoursInOrder() {
        const QByteArray bytes = pictureBytes();
        QCOMPARE(bytes.size(), 630);
        for (int i = 0; i < 16; ++i) {
            const int at = kFileHeader + kInfoHeader + 4 * i;  // blue, green, red, reserved
            QCOMPARE(int(quint8(bytes[at + 2])), kVga[i].r);
            QCOMPARE(int(quint8(bytes[at + 1])), kVga[i].g);
            QCOMPARE(int(quint8(bytes[at + 0])), kVga[i].b);
            QCOMPARE(int(quint8(bytes[at + 3])), 0);
        }
    }

    // Read by hand as 4-bit rows from the bottom up, the pixels are what
    // the toolkit's loader shows, and they make a picture, not a blank.
    void pixelsStoredBottomUp() {
        const QByteArray bytes = pictureBytes();
        QCOMPARE(bytes.size(), 630);
        const QImage loaded = QImage::fromData(bytes, "BMP");
        QCOMPARE(loaded.size(), QSize(32, 32));
        std::set<int> indices;
        for (int row = 0; row < 32; ++row) {
            const int y = 31 - row;
            for (int x = 0; x < 32; ++x) {
                const auto byte =
                    quint8(bytes[kFileHeader + kInfoHeader + kPalette + row * 16 + x / 2]);
                const int index = (x % 2 == 0) ? byte >> 4 : byte & 0x0f;
                indices.insert(index);
                const Rgb c = kVga[index];
                QCOMPARE(QColor(loaded.pixel(x, y)), QColor(c.r, c.g, c.b));
            }
        }
        QVERIFY(indices.size() >= 4);
        // Top and bottom differ somewhere: an upside-down reading would show.
        QVERIFY(loaded.mirrored(false, true) != loaded);
    }
};

QTEST_MAIN(TestProgramPicture)
#include "test_program_picture.moc"
