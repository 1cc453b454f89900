/*
 * Checks a font file's structure from the outside in and stops at the first problem, returned as
 * text. Size and readability come first, then the signature, the table count, the directory's
 * extent, each table's range and finally the required tables. The order matters: the byte readers
 * do no bounds checks and rely on the length tests made before them. Table contents and checksums
 * are not examined.
 */
#include "engine/ui/text/font_file_check.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

namespace rw::ui {
namespace {

/// Fonts larger than this are not interface fonts; refusing them keeps a wrong path from reading
/// a huge file into memory.
constexpr std::uintmax_t MaximumFontBytes = std::uintmax_t{64} * 1024U * 1024U;
constexpr std::size_t OffsetTableBytes = 12;
// Four 4-byte fields: tag, checksum, offset and length.
constexpr std::size_t TableRecordBytes = 16;
/// More tables than any real font has (a sign of a damaged directory).
constexpr unsigned MaximumTables = 256;

// The caller must make sure that `at + 3` lies inside `bytes`.
std::uint32_t bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24U) | (std::uint32_t{bytes[at + 1]} << 16U) |
         (std::uint32_t{bytes[at + 2]} << 8U) | std::uint32_t{bytes[at + 3]};
}

std::uint16_t bigEndian16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>((bytes[at] << 8U) | bytes[at + 1]);
}

bool knownSignature(std::uint32_t tag) {
  constexpr std::array<std::uint32_t, 4> Signatures{
      0x00010000U,  // TrueType outlines
      0x4F54544FU,  // "OTTO": OpenType with CFF outlines
      0x74727565U,  // "true": old Apple TrueType
      0x74797031U,  // "typ1"
  };
  for (std::uint32_t known : Signatures) {
    if (tag == known) {
      return true;
    }
  }
  return false;
}

// The highest byte comes first, so 0x676C7966 reads "glyf". Unprintable bytes become '?' to keep
// the message legible.
std::string tagText(std::uint32_t tag) {
  std::string text(4, ' ');
  for (int i = 0; i < 4; ++i) {
    const auto c = static_cast<char>((tag >> (24U - 8U * static_cast<unsigned>(i))) & 0xFFU);
    text[static_cast<std::size_t>(i)] = c >= 0x20 && c < 0x7F ? c : '?';
  }
  return text;
}

}  // namespace

std::optional<std::string> fontFileProblem(const std::filesystem::path& file) {
  std::error_code error;
  // The `error_code` overloads report failures here instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) {
    return std::string("not a readable file");
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    return "its size cannot be read (" + error.message() + ")";
  }
  if (size > MaximumFontBytes) {
    return "it is " + std::to_string(size) + " bytes, larger than any interface font";
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that did not open has its fail bit set without the end-of-file bit, and is caught here.
  if (!in.good() && !in.eof()) {
    return std::string("it cannot be read");
  }
  if (bytes.size() < OffsetTableBytes) {
    return "it is " + std::to_string(bytes.size()) + " bytes, too short for a font";
  }
  const std::uint32_t signature = bigEndian32(bytes, 0);
  if (signature == 0x74746366U) {  // "ttcf"
    return std::string("it is a font collection, not a single font");
  }
  if (!knownSignature(signature)) {
    return std::string("it has no TrueType or OpenType signature");
  }
  const unsigned tables = bigEndian16(bytes, 4);
  if (tables == 0 || tables > MaximumTables) {
    return "its table directory claims " + std::to_string(tables) + " tables";
  }
  // Makes every record read below stay in range: 10 tables need 12 + 10 * 16 = 172 bytes.
  if (OffsetTableBytes + std::size_t{tables} * TableRecordBytes > bytes.size()) {
    return std::string("its table directory runs past the end of the file");
  }
  std::set<std::string, std::less<>> present;
  for (unsigned i = 0; i < tables; ++i) {
    const std::size_t record = OffsetTableBytes + std::size_t{i} * TableRecordBytes;
    const std::uint32_t tag = bigEndian32(bytes, record);
    // Held in 64 bits so the sum below cannot wrap: 0xFFFFFFF0 + 0x20 would be 0x10 in 32 bits and
    // pass.
    const std::uint64_t offset = bigEndian32(bytes, record + 8);
    const std::uint64_t length = bigEndian32(bytes, record + 12);
    if (offset + length > bytes.size()) {
      return "its table '" + tagText(tag) + "' lies outside the file";
    }
    present.insert(tagText(tag));
  }
  for (std::string_view needed : {"cmap", "head", "hhea", "hmtx"}) {
    if (!present.contains(needed)) {
      return "it has no '" + std::string(needed) + "' table";
    }
  }
  // Tags are four bytes long, so "CFF " needs its trailing space to match.
  const bool outlines = (present.contains("loca") && present.contains("glyf")) || present.contains("CFF ");
  if (!outlines) {
    return std::string("it has no glyph outlines");
  }
  return std::nullopt;
}

}  // namespace rw::ui
