/*
 * Computes the .puz checksums. The file checksum chains the header bytes, solution, fill and
 * texts. The four masked sums instead start each part except the header from zero, and their bytes
 * are XORed with the mask bytes.
 */
#include "files/PuzFile.h"
#include "files/PuzLayout.h"

namespace rindo {

uint16_t PuzChecksum(std::string_view data, uint16_t sum)
{
    for (const char c : data) {
        // Rotates right by one bit, then adds the byte. From 0x0003 the rotation gives 0x8001, and
        // adding 'A' (0x41) gives 0x8042.
        sum = uint16_t((sum >> 1) | ((sum & 1) << 15));
        sum = uint16_t(sum + static_cast<unsigned char>(c));
    }
    return sum;
}

namespace puz {

namespace {

// Title, author, copyright and notes count with their terminating zero and
// only when present; clues count without it.
uint16_t TextChecksum(const TTexts& texts, uint16_t sum)
{
    const auto withZero = [&sum](const std::string& text) {
        // c_str() ends with a zero, so the view of size + 1 includes it. Empty texts add nothing
        // at all.
        if (!text.empty())
            sum = PuzChecksum(std::string_view(text.c_str(), text.size() + 1), sum);
    };
    withZero(texts.Title);
    withZero(texts.Author);
    withZero(texts.Copyright);
    for (const std::string& clue : texts.Clues)
        sum = PuzChecksum(clue, sum);
    withZero(texts.Notes);
    return sum;
}

} // namespace

TChecksums Checksums(std::string_view header8, std::string_view solution, std::string_view fill, const TTexts& texts)
{
    TChecksums c;
    c.Header = PuzChecksum(header8);
    c.File = TextChecksum(texts, PuzChecksum(fill, PuzChecksum(solution, c.Header)));
    // Low and high bytes of each sum are masked separately, each with the byte of the mask at the
    // same index.
    const uint16_t parts[4] = {c.Header, PuzChecksum(solution), PuzChecksum(fill), TextChecksum(texts, 0)};
    for (int i = 0; i < 4; ++i) {
        c.Low[i] = uint8_t(MaskLow[i] ^ (parts[i] & 0xFF));
        c.High[i] = uint8_t(MaskHigh[i] ^ (parts[i] >> 8));
    }
    return c;
}

} // namespace puz

} // namespace rindo
