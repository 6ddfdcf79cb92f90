// Writing .puz: header, solution, fill, texts, then the circles section.
#include "files/PuzFile.h"
#include "files/PuzLayout.h"

#include "files/ExchangeText.h"

#include <set>

namespace rindo {

namespace {

// Thrown by TPuzWriter::Write when a square cannot be represented in a .puz. WritePuz catches it
// and turns its message into report.Error.
struct TRefusal {
    std::string Message;
};

std::string Where(int x, int y)
{
    // Coordinates are zero-based inside and one-based in messages: x=0, y=2 gives "square [1, 3]".
    return "square [" + std::to_string(x + 1) + ", " + std::to_string(y + 1) + "]";
}

// Why the square cannot go into a .puz, or "" when it can.
std::string Misfit(const TRindo& r, int x, int y)
{
    // Checks run in a fixed order and only the first problem found is returned. Black and picture
    // squares have no TNBetu, so they pass after the clue-square test.
    const TCellSlot& slot = r.Cell(x, y);
    if (slot.Kind == ckClue)
        return Where(x, y) + " is a clue square; a .puz holds only numbered puzzles (save as ipuz instead)";
    const TNBetu* square = slot.As<TNBetu>();
    if (!square)
        return {};
    if (square->Turn)
        return Where(x, y) + ": a word bends there; a .puz holds only straight words (save as ipuz instead)";
    if (square->Borders[sideRight].Style == edgeThick || square->Borders[sideBottom].Style == edgeThick)
        return Where(x, y) + ": a thick line cuts a word; in a .puz only black squares end words";
    if (square->Letter == ' ')
        return Where(x, y) + " has no letter; a .puz needs the whole solution";
    if (square->Letter2)
        return Where(x, y) + " holds two letters; a .puz holds one letter a square";
    // A square counts as a word start only if the run does not also end there. A square that both
    // starts and ends a run needs no number.
    const bool starts = (r.StartsAcross(x, y) && !r.EndsAcross(x, y)) || (r.StartsDown(x, y) && !r.EndsDown(x, y));
    if (starts && square->Number <= 0)
        return Where(x, y) + ": a word there has no number; a .puz numbers every word";
    return {};
}

// One-shot writer. Write checks the grid, then Grids and Texts fill the member buffers. Header
// needs those buffers for the checksums, so it must run after them.
class TPuzWriter {
public:
    TPuzWriter(const TRindo& r, TExchangeReport& report) : r_(r), report_(report) {}

    std::string Write()
    {
        // The whole grid is checked before anything is built, so a refusal leaves no conversion
        // warnings in the report.
        for (int y = 0; y < r_.Height; ++y)
            for (int x = 0; x < r_.Width; ++x)
                if (const std::string misfit = Misfit(r_, x, y); !misfit.empty())
                    throw TRefusal{misfit};
        Grids();
        Texts();
        // The header starts as zero bytes and is filled in place. Header has to come after Grids
        // and Texts because its checksums cover their output.
        std::string file(puz::HeaderSize, '\0');
        Header(file);
        file += solution_ + fill_;
        // Copying size()+1 bytes from c_str() includes the terminating NUL, so a title "Abc" adds
        // 4 bytes.
        for (const std::string* text : {&texts_.Title, &texts_.Author, &texts_.Copyright})
            file.append(text->c_str(), text->size() + 1);
        // Clues go out in the order Texts collected them, which must match the numbering readers
        // rebuild from the grid.
        for (const std::string& clue : texts_.Clues)
            file.append(clue.c_str(), clue.size() + 1);
        file.append(texts_.Notes.c_str(), texts_.Notes.size() + 1);
        Circles(file);
        // Dropped features are reported once, after the whole file has been built.
        ReportDropped(".puz", dropped_, report_);
        return file;
    }

private:
    // Appends one byte per square, row by row, to solution_, fill_ and circles_, keeping the three
    // the same length. Any square without a letter becomes a black square in both grids and a zero
    // circle byte.
    void Grids()
    {
        for (int y = 0; y < r_.Height; ++y)
            for (int x = 0; x < r_.Width; ++x) {
                const TCellSlot& slot = r_.Cell(x, y);
                const TNBetu* square = slot.As<TNBetu>();
                if (!square) {
                    if (slot.Kind == ckPicture || slot.Kind == ckPicturePart)
                        dropped_.insert("pictures");
                    else if (slot.Kind == ckBlack && slot.As<TBlackSquare>()->Hidden)
                        dropped_.insert("hidden black squares");
                    solution_ += puz::BlackSquare;
                    fill_ += puz::BlackSquare;
                    circles_ += '\0';
                    continue;
                }
                // Fill reads solution_.back() on the next line, so the solution byte must be
                // appended first.
                solution_ += Latin1(std::string(1, square->Letter), Where(x, y));
                fill_ += square->Given ? solution_.back() : puz::OpenSquare;
                circles_ += char(square->Circle || square->CircleNumber ? puz::CircledFlag : 0);
                // Turns true at the first nonzero circle byte and stays true; it decides whether
                // Circles writes anything.
                anyCircle_ = anyCircle_ || circles_.back();
                if (square->Color != -1)
                    dropped_.insert("colours");
                if (square->MarkNumber || square->CircleNumber)
                    dropped_.insert("marker numbers");
                for (const TBorder& border : square->Borders)
                    if (border.Style == edgeDashed)
                        dropped_.insert("dashed lines");
            }
    }

    std::string Latin1(const std::string& cp1250, const std::string& where)
    {
        // Conversion warnings go to report_.Warnings, labelled with where, such as "clue 5
        // across".
        return Cp1250ToLatin1(cp1250, where, report_.Warnings);
    }

    std::string Clue(const std::string& definition, const std::string& where)
    {
        // A printed definition shorter than the stored one means text was cut off, which is
        // recorded as dropped.
        const std::string printed = PrintedDefinition(definition);
        if (printed.size() != definition.size())
            dropped_.insert("definition notes after { or |");
        return Latin1(CrLfToNewLine(printed), where);
    }

    // Clues in the format's order: by square in reading order, across first.
    void Texts()
    {
        // PageItems is indexed from zero while the item constants count from one. The notes get CR
        // LF folded to newlines; the title does not.
        texts_.Title = Latin1(r_.PageItems[TitleItem - 1].Text, "the title");
        texts_.Notes = Latin1(CrLfToNewLine(r_.PageItems[IntroItem - 1].Text), "the introduction");
        for (int y = 0; y < r_.Height; ++y)
            for (int x = 0; x < r_.Width; ++x) {
                const TNBetu* square = r_.Letter(x, y);
                if (!square)
                    continue;
                const std::string number = std::to_string(square->Number);
                // This uses the same start test as Misfit, so every clue pushed belongs to a
                // numbered word. Across is pushed before down for the same square.
                if (r_.StartsAcross(x, y) && !r_.EndsAcross(x, y))
                    texts_.Clues.push_back(Clue(square->AcrossDefinition, "clue " + number + " across"));
                if (r_.StartsDown(x, y) && !r_.EndsDown(x, y))
                    texts_.Clues.push_back(Clue(square->DownDefinition, "clue " + number + " down"));
            }
    }

    // Little-endian: 0x1234 is stored as 0x34 then 0x12.
    static void Put16(std::string& file, size_t at, uint16_t value)
    {
        file[at] = char(value & 0xFF);
        file[at + 1] = char(value >> 8);
    }

    void Header(std::string& file) const
    {
        // Width, height, clue count and type are written before the checksums are taken. The
        // header checksum covers HeaderChecksumSize bytes from WidthAt, so these fields must
        // already hold their final values.
        file.replace(puz::MagicAt, sizeof puz::Magic, puz::Magic, sizeof puz::Magic);
        file.replace(puz::VersionAt, sizeof puz::Version, puz::Version, sizeof puz::Version);
        file[puz::WidthAt] = char(r_.Width);
        file[puz::HeightAt] = char(r_.Height);
        // The clue count is truncated to 16 bits.
        Put16(file, puz::ClueCountAt, uint16_t(texts_.Clues.size()));
        Put16(file, puz::PuzzleTypeAt, puz::NormalPuzzle);
        const puz::TChecksums sums =
            puz::Checksums(std::string_view(file).substr(puz::WidthAt, puz::HeaderChecksumSize), solution_, fill_,
                           texts_);
        Put16(file, puz::FileChecksum, sums.File);
        Put16(file, puz::HeaderChecksum, sums.Header);
        for (int i = 0; i < 4; ++i) {
            file[puz::MaskedLow + size_t(i)] = char(sums.Low[i]);
            file[puz::MaskedHigh + size_t(i)] = char(sums.High[i]);
        }
    }

    void Circles(std::string& file) const
    {
        // The circles section is written only when some square is circled.
        if (!anyCircle_)
            return;
        // The section is a 4-byte name, a 16-bit data length, a 16-bit checksum of the data, the
        // data itself (one byte per square) and a closing NUL.
        file.append(puz::CircleSection, 4);
        std::string sizes(4, '\0');
        Put16(sizes, 0, uint16_t(circles_.size()));
        Put16(sizes, 2, PuzChecksum(circles_));
        file += sizes + circles_;
        file += '\0';
    }

    const TRindo& r_;
    TExchangeReport& report_;
    std::string solution_, fill_, circles_;
    bool anyCircle_ = false;
    puz::TTexts texts_;
    std::set<std::string> dropped_;
};

} // namespace

std::string WritePuz(const TRindo& r, TExchangeReport& report)
{
    try {
        // Only TRefusal is caught; other exceptions reach the caller. A refusal returns an empty
        // string.
        return TPuzWriter(r, report).Write();
    } catch (const TRefusal& refusal) {
        report.Error = refusal.Message;
        return {};
    }
}

} // namespace rindo
