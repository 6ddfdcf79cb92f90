#include "files/RecoveryCopies.h"

#include "base/AtomicFile.h"
#include "base/Version.h"
#include "files/PictureNames.h"
#include "files/PuzzleFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace rindo {

namespace {

namespace fs = std::filesystem;

constexpr const char* RecordHeading = "Rindo recovery copy";
constexpr const char* PuzzleExtension = ".kvw";
constexpr const char* RecordExtension = ".txt";
constexpr const char* LockExtension = ".lock";
// A record is a few lines; anything longer is no record.
constexpr std::uintmax_t MaxRecordSize = 64 * 1024;

std::string FileOf(const std::string& folder, const std::string& id, const char* extension)
{
    return folder + id + extension;
}

// UTC now, as strftime formats it.
std::string UtcNow(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

// The start of the run, its process and how many runs the process started
// before: unique on the machine.
std::string FreshId()
{
    static std::atomic<int> runs{0};
    return UtcNow("%Y%m%d-%H%M%S-") + std::to_string(::getpid()) + "-" + std::to_string(++runs);
}

// A record keeps one value a line: the line breaks a file name may hold are
// written as %0A and %0D, and '%' itself as %25.
std::string Escaped(const std::string& value)
{
    std::string out;
    for (const char c : value) {
        if (c == '%')
            out += "%25";
        else if (c == '\n')
            out += "%0A";
        else if (c == '\r')
            out += "%0D";
        else
            out += c;
    }
    return out;
}

bool Unescaped(const std::string& value, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        const std::string code = value.substr(i + 1, 2);
        if (code == "25")
            out += '%';
        else if (code == "0A")
            out += '\n';
        else if (code == "0D")
            out += '\r';
        else
            return false;
        i += 2;
    }
    return true;
}

// "key=value" with the value unescaped; false for any other line.
bool ReadLine(std::istream& in, const std::string& key, std::string& value)
{
    std::string line;
    return std::getline(in, line) && line.starts_with(key + "=") && Unescaped(line.substr(key.size() + 1), value);
}

bool ReadWhole(const fs::path& path, std::string& text)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MaxRecordSize)
        return false;
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
    return bool(in) || in.eof();
}

// An id as FreshId makes them, never a path or a temporary file's name.
bool PlainId(const std::string& id)
{
    return !id.empty() && id.find_first_of("./") == std::string::npos;
}

// The ids of the records in folder.
std::vector<std::string> RecordIds(const std::string& folder)
{
    std::vector<std::string> ids;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (name.extension() == RecordExtension && PlainId(name.stem().string()))
            ids.push_back(name.stem().string());
    }
    return ids;
}

// A test's way to show a crash in the middle of writing a copy: with
// RINDO_TEST_CRASH_IN_RECOVERY_WRITE=n the n-th write of the run ends the
// process after part of the temporary file has gone to disk.
void CrashWhenTestAsks(int write, const std::string& path)
{
    const char* asked = std::getenv("RINDO_TEST_CRASH_IN_RECOVERY_WRITE");
    if (!asked || std::atoi(asked) != write)
        return;
    ReplaceFile(path, [](std::FILE* file) -> bool {
        std::fputs("Pelko's Rindo ver. 3.0_File\r\n", file);
        std::fflush(file);
        ::fsync(fileno(file));
        std::raise(SIGKILL);
        std::_Exit(1); // never reached: SIGKILL cannot be caught
    });
}

// The copy id in folder read whole, or why not.
std::string ReadLeftCopy(const std::string& folder, TLeftCopy& left)
{
    std::string text;
    if (!ReadWhole(FileOf(folder, left.Id, RecordExtension), text) || !ParseRecord(text, left.Record))
        return "the record cannot be read";
    left.Puzzle = std::make_unique<TPuzzleCopy>();
    if (!ReadPuzzleCopy(left.Puzzle->Puzzle(), FileOf(folder, left.Id, PuzzleExtension),
                        RecoveryPictureFolder(left.Record)))
        return "the puzzle cannot be read whole";
    left.Puzzle->Puzzle().FileName = left.Record.OriginalPath;
    return "";
}

} // namespace

std::string RecordText(const TRecoveryRecord& record)
{
    return std::string(RecordHeading) + "\npath=" + Escaped(record.OriginalPath) +
           "\nwritten=" + Escaped(record.Written) + "\nversion=" + Escaped(record.Version) + "\n";
}

bool ParseRecord(const std::string& text, TRecoveryRecord& record)
{
    std::istringstream in(text);
    std::string heading, rest;
    return std::getline(in, heading) && heading == RecordHeading && ReadLine(in, "path", record.OriginalPath) &&
           ReadLine(in, "written", record.Written) && ReadLine(in, "version", record.Version) &&
           !record.Written.empty() && !std::getline(in, rest);
}

TRecoveryLock::~TRecoveryLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

TRecoveryLock::TRecoveryLock(TRecoveryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

TRecoveryLock& TRecoveryLock::operator=(TRecoveryLock&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

TRecoveryLock TRecoveryLock::Take(const std::string& folder, const std::string& id)
{
    const int fd = ::open(FileOf(folder, id, LockExtension).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return {};
    }
    return TRecoveryLock(fd);
}

TRecoveryRun::TRecoveryRun(std::string folder) : folder_(std::move(folder)), id_(FreshId()) {}

bool TRecoveryRun::Write(const TPuzzleCopy& copy)
{
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!lock_.Held())
        lock_ = TRecoveryLock::Take(folder_, id_);
    if (!lock_.Held())
        return false;
    const std::string puzzle = FileOf(folder_, id_, PuzzleExtension);
    CrashWhenTestAsks(++writes_, puzzle);
    const TRecoveryRecord record{copy.Puzzle().FileName, UtcNow("%Y-%m-%dT%H:%M:%SZ"), ProgramVersion()};
    return WritePuzzleCopy(copy.Puzzle(), puzzle, RecoveryPictureFolder(record)) &&
           ReplaceFileContents(FileOf(folder_, id_, RecordExtension), RecordText(record));
}

void TRecoveryRun::Remove()
{
    if (!lock_.Held())
        return;
    DeleteRecoveryCopy(folder_, id_);
    lock_ = TRecoveryLock();
}

TLeftCopies ClaimLeftCopies(const std::string& folder)
{
    TLeftCopies found;
    for (std::string& id : RecordIds(folder)) {
        TLeftCopy left;
        left.Id = std::move(id);
        left.Claim = TRecoveryLock::Take(folder, left.Id);
        if (!left.Claim.Held())
            continue; // its program is running
        if (const std::string why = ReadLeftCopy(folder, left); !why.empty())
            found.Damaged.push_back(left.Id + ": " + why);
        else
            found.Copies.push_back(std::move(left));
    }
    std::sort(found.Copies.begin(), found.Copies.end(),
              [](const TLeftCopy& a, const TLeftCopy& b) { return a.Record.Written > b.Record.Written; });
    std::sort(found.Damaged.begin(), found.Damaged.end());
    return found;
}

void DeleteRecoveryCopy(const std::string& folder, const std::string& id)
{
    if (!PlainId(id))
        return;
    std::error_code error;
    // The record first: without it the rest is never listed.
    fs::remove(FileOf(folder, id, RecordExtension), error);
    const std::string prefix = id + ".";
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix))
            files.push_back(it->path());
    for (const fs::path& file : files)
        fs::remove(file, error);
}

std::string RecoveryPictureFolder(const TRecoveryRecord& record)
{
    return record.OriginalPath.empty() ? std::string() : PuzzleFolderOf(record.OriginalPath);
}

} // namespace rindo
