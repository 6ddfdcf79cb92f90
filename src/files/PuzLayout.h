// The layout of a .puz file, shared by its reader and writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rindo::puz {

inline constexpr char Magic[] = "ACROSS&DOWN"; // with its terminating zero, 12 bytes
inline constexpr char Version[] = "1.3";
inline constexpr size_t HeaderSize = 0x34;

// Offsets of the header fields.
inline constexpr size_t FileChecksum = 0x00;
inline constexpr size_t MagicAt = 0x02;
inline constexpr size_t HeaderChecksum = 0x0E;
inline constexpr size_t MaskedLow = 0x10;
inline constexpr size_t MaskedHigh = 0x14;
inline constexpr size_t VersionAt = 0x18;
inline constexpr size_t WidthAt = 0x2C;
inline constexpr size_t HeightAt = 0x2D;
inline constexpr size_t ClueCountAt = 0x2E;
inline constexpr size_t PuzzleTypeAt = 0x30;
inline constexpr size_t ScrambledAt = 0x32;
// The header checksum covers the eight bytes from the width on.
inline constexpr size_t HeaderChecksumSize = 8;

inline constexpr uint16_t NormalPuzzle = 1;
inline constexpr uint16_t Scrambled = 4;

inline constexpr char BlackSquare = '.';
inline constexpr char OpenSquare = '-';

// The masked checksums XOR the low and high bytes of four sums with these.
inline constexpr char MaskLow[] = "ICHE";
inline constexpr char MaskHigh[] = "ATED";

// The section of circled squares: one byte a square, this bit set.
inline constexpr char CircleSection[] = "GEXT";
inline constexpr uint8_t CircledFlag = 0x80;
// The sections of squares that hold several letters, which we do not read.
inline constexpr char RebusGrid[] = "GRBS";
inline constexpr char RebusTable[] = "RTBL";

// The texts of a file, in file order, as ISO-8859-1 bytes.
struct TTexts {
    std::string Title, Author, Copyright;
    std::vector<std::string> Clues;
    std::string Notes;
};

// The checksums the header carries, all computed from the puzzle's parts;
// header8 is the eight bytes from the width on.
struct TChecksums {
    uint16_t File = 0;
    uint16_t Header = 0;
    uint8_t Low[4] = {};
    uint8_t High[4] = {};
    bool operator==(const TChecksums&) const = default;
};
TChecksums Checksums(std::string_view header8, std::string_view solution, std::string_view fill, const TTexts& texts);

} // namespace rindo::puz
