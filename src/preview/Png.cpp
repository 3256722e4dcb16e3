/*
 * Turns a pixel buffer into a PNG stream. WritePng sends the signature, then the header, image
 * data and end chunks in the order the format requires. Chunk frames each one, and StoredZlib
 * holds all the rows in memory before anything of them is written.
 */
#include "preview/Png.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace preview {

namespace {

// Deflate's stored blocks carry at most this many bytes each.
constexpr size_t kStoredBlock = 65535;

// Entry n is byte n taken through eight steps of the reflected CRC-32 polynomial, built once on
// first use.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

uint32_t Crc(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = CrcTable()[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBig32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::ostream& out, std::string_view type, std::string_view data) {
  std::string chunk;
  PutBig32(chunk, static_cast<uint32_t>(data.size()));
  // The CRC covers type and data but not the length, so these two are joined apart from it.
  std::string body(type);
  body += data;
  chunk += body;
  PutBig32(chunk, Crc(body));
  out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

// The rows, each led by filter type 0, as a zlib stream of stored blocks.
std::string StoredZlib(const Image& image) {
  std::string raw;
  raw.reserve(static_cast<size_t>(image.height) * (1 + 3 * static_cast<size_t>(image.width)));
  for (int y = 0; y < image.height; ++y) {
    raw += '\0';
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = image.At(x, y);
      raw += static_cast<char>((p >> 16) & 0xFF);
      raw += static_cast<char>((p >> 8) & 0xFF);
      raw += static_cast<char>(p & 0xFF);
    }
  }
  std::string z = "\x78\x01";
  // Each block has a last-block flag, its length and the complement, low byte first: 70000 bytes
  // make blocks of 65535 and 4465, the second flagged.
  for (size_t at = 0; at < raw.size() || at == 0; at += kStoredBlock) {
    const size_t n = std::min(kStoredBlock, raw.size() - at);
    z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    if (raw.empty()) break;
  }
  // Adler-32 of the uncompressed rows; reducing at every byte keeps both sums below 65521, so b
  // fits the upper 16 bits.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(z, b << 16 | a);
  return z;
}

}  // namespace

bool WritePng(std::ostream& out, const Image& image) {
  out.write("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBig32(header, static_cast<uint32_t>(image.width));
  PutBig32(header, static_cast<uint32_t>(image.height));
  // The explicit length keeps the zero bytes, where a plain literal would end.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filter 0, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", StoredZlib(image));
  Chunk(out, "IEND", "");
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace preview
