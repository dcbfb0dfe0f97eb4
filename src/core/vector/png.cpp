/*
 * Builds a PNG in memory. PngOf lays the pixels out as rows of bytes, Stored wraps them as a zlib
 * stream without compressing, and Chunk frames header, data and end mark with length and checksum.
 * The chunks must stand in that order, the header first.
 */
#include "core/vector/png.h"

#include <array>
#include <cstdint>

namespace vector {

namespace {
// Starts at `from` so that a chunk's length field stays out. The table is built once, on the first
// call.
std::uint32_t Crc(const std::string& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xff));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, std::uint32_t(data.size()));
    // Taken after the length, which counts the data alone while the checksum covers type and data.
    const std::size_t start = out.size();
    out += type;
    out += data;
    Put32(out, Crc(out, start));
}

// The zlib stream of `raw` in stored blocks of at most 65535 bytes.
std::string Stored(const std::string& raw) {
    std::string z = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        // Reduced at each byte, so both sums fit the 16 bits they get at the end.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t at = 0;
    // Runs once even for empty input, as the stream needs a last block. 70000 bytes give blocks of
    // 65535 and 4465.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // Length and its complement go low byte first, unlike Put32's order.
        z.push_back(char(n & 0xff));
        z.push_back(char(n >> 8));
        z.push_back(char(~n & 0xff));
        z.push_back(char((~n >> 8) & 0xff));
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    Put32(z, (b << 16) | a);
    return z;
}
}  // namespace

std::string PngOf(const raster::PixelBuffer& pixels, const std::vector<bool>& shown) {
    const raster::Size size = pixels.size();
    std::string raw;
    raw.reserve(std::size_t(size.height) * (1 + 4 * std::size_t(size.width)));
    for (int y = 0; y < size.height; ++y) {
        raw.push_back(0);  // no filter
        const raster::Colour* row = pixels.row(y);
        for (int x = 0; x < size.width; ++x) {
            const bool on = shown[std::size_t(y) * size.width + x];
            raw.push_back(char(raster::RedOf(row[x])));
            raw.push_back(char(raster::GreenOf(row[x])));
            raw.push_back(char(raster::BlueOf(row[x])));
            raw.push_back(on ? char(0xff) : 0);
        }
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, std::uint32_t(size.width));
    Put32(header, std::uint32_t(size.height));
    // The explicit 5 keeps the zero bytes, where a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", Stored(raw));
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace vector
