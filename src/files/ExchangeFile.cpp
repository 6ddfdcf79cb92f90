/*
 * Opens and saves ipuz and .puz files, choosing the reader or writer by file extension.
 * ImportPuzzle reads the whole file, within a size limit, before parsing. ExportPuzzle writes only
 * when the writer reported no error. Every error message ends up prefixed with the path.
 */
#include "files/ExchangeFile.h"

#include "base/AtomicFile.h"
#include "files/IpuzFile.h"
#include "files/PuzFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rindo {

namespace {

// Larger files are no crossword of at most 50 x 50 squares.
constexpr std::uintmax_t MaxFileSize = 16u << 20;

// Only ASCII A–Z are lowered, so the comparison does not depend on the locale.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

bool ReadWhole(const std::string& path, std::string& bytes, std::string& error)
{
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    // A missing path, a size error and a path that is not a regular file all give the same "cannot
    // open" message.
    if (code || !std::filesystem::is_regular_file(path, code)) {
        error = "cannot open the file";
        return false;
    }
    // The limit is 16 × 2^20 bytes, that is 16 MiB.
    if (size > MaxFileSize) {
        error = "the file is too large for a crossword";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets both eof and fail; only a failure without eof is an error.
    if (!in && !in.eof()) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

} // namespace

TExchangeFormat ExchangeFormatOf(const std::string& path)
{
    const std::string extension = Lower(std::filesystem::path(path).extension().string());
    if (extension == ".ipuz")
        return TExchangeFormat::Ipuz;
    if (extension == ".puz")
        return TExchangeFormat::Puz;
    return TExchangeFormat::Own;
}

bool ImportPuzzle(const std::string& path, TRindo& r, TExchangeReport& report)
{
    std::string bytes;
    bool read = ReadWhole(path, bytes, report.Error);
    // Any extension other than ".puz" goes to the ipuz reader, including names of the program's
    // own format.
    if (read)
        read = ExchangeFormatOf(path) == TExchangeFormat::Puz ? ReadPuz(bytes, r, report) : ReadIpuz(bytes, r, report);
    if (!read)
        report.Error = path + ": " + report.Error;
    return read;
}

bool ExportPuzzle(const TRindo& r, const std::string& path, TExchangeReport& report)
{
    const std::string bytes =
        ExchangeFormatOf(path) == TExchangeFormat::Puz ? WritePuz(r, report) : WriteIpuz(r, report);
    // A writer error skips the write, so the file on disk stays as it was. ReplaceRefusal adds its
    // reason only when it has one.
    if (report.Error.empty() && !ReplaceFileContents(path, bytes)) {
        const std::string refusal = ReplaceRefusal(path);
        report.Error = "cannot write the file" + (refusal.empty() ? std::string() : ": " + refusal);
    }
    // The path is prefixed exactly once, whether the error came from the writer or from the write.
    if (!report.Error.empty())
        report.Error = path + ": " + report.Error;
    return report.Error.empty();
}

} // namespace rindo
