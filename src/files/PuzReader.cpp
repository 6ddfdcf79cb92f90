// Reading .puz: every size is checked against the bytes that are there
// before it is used; the open puzzle changes only when all of it was read.
#include "files/PuzFile.h"
#include "files/PuzLayout.h"

#include "files/ExchangeText.h"

#include <cstring>
#include <memory>

namespace rindo {

namespace {

// Thrown by Fail and caught only in ReadPuz, so a failure anywhere discards the whole scratch
// puzzle.
struct TFailure {
    std::string Message;
};

[[noreturn]] void Fail(std::string message)
{
    throw TFailure{std::move(message)};
}

std::string Where(int x, int y)
{
    return "[" + std::to_string(x + 1) + ", " + std::to_string(y + 1) + "]";
}

class TPuzReader {
public:
    TPuzReader(std::string_view bytes, TRindo& r, TExchangeReport& report) : bytes_(bytes), r_(r), report_(report)
    {
    }

    // The order follows the file and the data. Solution and fill are width × height bytes each.
    // The squares must be laid and the grid finished before words can be counted, the count must
    // be known before the clues are taken, and the checksums need every text.
    void Read()
    {
        ReadHeader();
        solution_ = Take(size_t(width_ * height_), "the solution");
        fill_ = Take(size_t(width_ * height_), "the fill grid");
        texts_.Title = TakeText("the title");
        texts_.Author = TakeText("the author");
        texts_.Copyright = TakeText("the copyright");
        LaySquares();
        FinishImportGrid(r_);
        // The grid decides how many clues there are; some writers get the
        // count in the header wrong.
        const int words = CountWords();
        // With 76 clues in the header and 78 words in the grid, a warning is added and 78 clues
        // are read.
        if (words != clueCount_)
            report_.Warnings.push_back("the header counts " + std::to_string(clueCount_) + " clues, the grid has " +
                                       std::to_string(words) + " words; " + std::to_string(words) + " read");
        for (int i = 0; i < words; ++i)
            texts_.Clues.push_back(TakeText("clue " + std::to_string(i + 1)));
        // Notes are optional and are read only when bytes remain after the clues.
        if (at_ < bytes_.size())
            texts_.Notes = TakeText("the notes");
        ReadSections();
        CheckSums();
        LayCircles();
        LayClues();
        r_.PageItems[TitleItem - 1].Text = Cp1250(texts_.Title, "the title");
        r_.PageItems[IntroItem - 1].Text = NewLineToCrLf(Cp1250(texts_.Notes, "the notes"));
    }

private:
    // Little-endian, so bytes 0x34, 0x12 give 0x1234. Callers keep offset + 1 inside the bytes.
    uint16_t Get16(size_t offset) const
    {
        return uint16_t(static_cast<unsigned char>(bytes_[offset]) |
                        (static_cast<unsigned char>(bytes_[offset + 1]) << 8));
    }

    std::string_view Take(size_t size, const std::string& what)
    {
        // Compares the remaining bytes against size, which cannot overflow because at_ never
        // passes the end.
        if (bytes_.size() - at_ < size)
            Fail("the file is cut short in " + what);
        const std::string_view part = bytes_.substr(at_, size);
        at_ += size;
        return part;
    }

    std::string TakeText(const std::string& what)
    {
        // Reads up to the next zero byte and steps past it. A lone zero gives an empty text, and
        // no zero at all fails the read.
        const size_t end = bytes_.find('\0', at_);
        if (end == std::string_view::npos)
            Fail("the file is cut short in " + what);
        const std::string text(bytes_.substr(at_, end - at_));
        at_ = end + 1;
        return text;
    }

    void ReadHeader()
    {
        // Some files carry bytes before the header; the signature finds it.
        const size_t magic = bytes_.find(std::string_view(puz::Magic, sizeof puz::Magic));
        // The file checksum sits before the signature, so a signature nearer the start than
        // MagicAt cannot begin a header. Dropping the bytes before it makes every offset relative
        // to the header; a signature found at 10 drops 8 bytes.
        if (magic == std::string_view::npos || magic < puz::MagicAt)
            Fail("not a .puz file: the ACROSS&DOWN signature is missing");
        bytes_.remove_prefix(magic - puz::MagicAt);
        if (bytes_.size() < puz::HeaderSize)
            Fail("the file is cut short in its header");
        width_ = static_cast<unsigned char>(bytes_[puz::WidthAt]);
        height_ = static_cast<unsigned char>(bytes_[puz::HeightAt]);
        if (width_ < 3 || height_ < 3 || width_ > MaxPuzzleSize || height_ > MaxPuzzleSize)
            Fail("the puzzle is " + std::to_string(width_) + " x " + std::to_string(height_) +
                 " squares; it must be 3 to 50 each way");
        clueCount_ = Get16(puz::ClueCountAt);
        // Only the Scrambled bit of this field is tested.
        if (Get16(puz::ScrambledAt) & puz::Scrambled)
            Fail("the puzzle is locked (its solution is scrambled); unlock it in the program that made it first");
        at_ = puz::HeaderSize;
    }

    // Extra sections: four-letter name, size, checksum, data, a zero.
    void ReadSections()
    {
        // Each section needs 8 header bytes, then size bytes of data and a closing zero. A section
        // cut short stops the loop with a warning, and the sections before it are kept.
        while (bytes_.size() - at_ >= 8) {
            const std::string name(bytes_.substr(at_, 4));
            const uint16_t size = Get16(at_ + 4);
            const uint16_t sum = Get16(at_ + 6);
            if (bytes_.size() - at_ - 8 < size + 1u) {
                report_.Warnings.push_back("the section " + name + " is cut short; left out");
                return;
            }
            const std::string_view data = bytes_.substr(at_ + 8, size);
            at_ += 8 + size + 1;
            if (PuzChecksum(data) != sum)
                report_.Warnings.push_back("the checksum of the section " + name + " does not match");
            // A circle section whose size differs from the grid is skipped silently. Rebus
            // sections only set the flag that CheckSums reports.
            if (name == puz::CircleSection && size == solution_.size())
                circles_ = data;
            else if (name == puz::RebusGrid || name == puz::RebusTable)
                rebus_ = true;
        }
    }

    void CheckSums()
    {
        // All checksums are recomputed and compared as a whole. Any mismatch gives one warning,
        // never a failure.
        const puz::TChecksums expected =
            puz::Checksums(bytes_.substr(puz::WidthAt, puz::HeaderChecksumSize), solution_, fill_, texts_);
        puz::TChecksums found;
        found.File = Get16(puz::FileChecksum);
        found.Header = Get16(puz::HeaderChecksum);
        std::memcpy(found.Low, bytes_.data() + puz::MaskedLow, 4);
        std::memcpy(found.High, bytes_.data() + puz::MaskedHigh, 4);
        if (found != expected)
            report_.Warnings.push_back("the file's checksums do not match its contents; it may be damaged");
        if (rebus_)
            report_.Warnings.push_back("squares with several letters (rebus) keep only their first letter");
        if (!texts_.Author.empty() || !texts_.Copyright.empty())
            report_.Warnings.push_back("the puzzle has no place for the author and copyright; left out");
    }

    // A text that cannot become code page 1250 fails the whole read with the converter's message.
    std::string Cp1250(std::string_view latin1, const std::string& where) const
    {
        std::string text, error;
        if (!Latin1ToCp1250(latin1, where, text, error))
            Fail(error);
        return text;
    }

    void LaySquares()
    {
        StartImport(r_, width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const size_t i = size_t(y * width_ + x);
                const char letter = solution_[i];
                if (letter == puz::BlackSquare)
                    continue;
                r_.SetCellKind(x, y, ckLetter);
                TNBetu& square = *r_.Letter(x, y);
                // '-' marks an open square and becomes a blank; any other byte is converted.
                square.Letter =
                    letter == puz::OpenSquare ? ' ' : Cp1250(solution_.substr(i, 1), "solution " + Where(x, y))[0];
                // The square is given when the fill already shows its solution letter.
                square.Given = fill_[i] == letter && letter != puz::OpenSquare;
            }
    }

    void LayCircles()
    {
        // Byte i is the square at x = i % width, y = i / width, so with width 15, byte 17 is (2,
        // 1). Bytes on non-letter squares are ignored.
        for (size_t i = 0; i < circles_.size(); ++i)
            if (TNBetu* square = r_.Letter(int(i) % width_, int(i) / width_))
                square->Circle = (circles_[i] & puz::CircledFlag) != 0;
    }

    int CountWords() const
    {
        int words = 0;
        // Each letter square adds one for an across start and one for a down start, as
        // FinishImportGrid set them.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (const TNBetu* square = r_.Letter(x, y))
                    words += square->AcrossStart + square->DownStart;
        return words;
    }

    // The clues belong to the words in reading order, across before down.
    void LayClues()
    {
        // Walks the squares in the same order as CountWords, so next runs through exactly the
        // words counted and never passes the end of Clues.
        size_t next = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                TNBetu* square = r_.Letter(x, y);
                if (!square)
                    continue;
                for (const bool down : {false, true}) {
                    if (!(down ? square->DownStart : square->AcrossStart))
                        continue;
                    const std::string where =
                        "clue " + std::to_string(square->Number) + (down ? " down" : " across");
                    (down ? square->DownDefinition : square->AcrossDefinition) =
                        NewLineToCrLf(Cp1250(texts_.Clues[next++], where));
                }
            }
    }

    // A view over the caller's bytes, narrowed by ReadHeader. solution_, fill_ and circles_ are
    // views into it, so the string must outlive the reader.
    std::string_view bytes_;
    TRindo& r_;
    TExchangeReport& report_;
    size_t at_ = 0;
    int width_ = 0;
    int height_ = 0;
    int clueCount_ = 0;
    std::string_view solution_, fill_, circles_;
    puz::TTexts texts_;
    bool rebus_ = false;
};

} // namespace

// The reader fills a new puzzle that shares the open puzzle's Lexicon. AdoptImport runs only when
// Read returns, so on failure r is left as it was and report.Error carries the message.
bool ReadPuz(const std::string& bytes, TRindo& r, TExchangeReport& report)
{
    try {
        auto scratch = std::make_unique<TRindo>();
        scratch->Lexicon = r.Lexicon;
        TPuzReader(bytes, *scratch, report).Read();
        AdoptImport(r, *scratch);
        return true;
    } catch (const TFailure& failure) {
        report.Error = failure.Message;
        return false;
    }
}

} // namespace rindo
