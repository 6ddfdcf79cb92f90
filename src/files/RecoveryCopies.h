// Recovery copies of unsaved puzzles, kept in the recovery folder so that work
// survives a crash. A copy is three files named after its id: ID.kvw (the
// puzzle as a puzzle file), ID.txt (its record: where the puzzle came from,
// when the copy was written, by which version) and ID.lock, which the writing
// program holds locked (flock) while it runs. The system drops that lock when
// the process ends, however it ends, so a copy whose lock can be taken was left
// by a run that is gone; the lock survives the reuse of a process id.
#pragma once

#include "model/PuzzleCopy.h"

#include <memory>
#include <string>
#include <vector>

namespace rindo {

struct TRecoveryRecord {
    std::string OriginalPath; // the puzzle's file name; empty for an untitled puzzle
    std::string Written;      // UTC, as "2026-12-16T14:03:05Z"
    std::string Version;      // of the program that wrote the copy
};

// The record as stored, and read back; false when text is no whole record.
std::string RecordText(const TRecoveryRecord& record);
bool ParseRecord(const std::string& text, TRecoveryRecord& record);

// A held lock on one copy's lock file, released when the object goes.
class TRecoveryLock {
public:
    TRecoveryLock() = default;
    ~TRecoveryLock();
    TRecoveryLock(TRecoveryLock&& other) noexcept;
    TRecoveryLock& operator=(TRecoveryLock&& other) noexcept;
    // The lock of copy id, or an unheld lock when another process (or another
    // lock of this one) holds it.
    static TRecoveryLock Take(const std::string& folder, const std::string& id);
    bool Held() const { return fd_ >= 0; }

private:
    explicit TRecoveryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The copy of this run of the program: one id for the whole run.
class TRecoveryRun {
public:
    explicit TRecoveryRun(std::string folder);
    const std::string& Id() const { return id_; }
    // Writes the puzzle and then its record, each through the safe replace,
    // after taking the run's lock. One call at a time, from any thread.
    bool Write(const TPuzzleCopy& copy);
    // Removes the copy and its lock; the next Write starts afresh.
    void Remove();

private:
    std::string folder_;
    std::string id_;
    TRecoveryLock lock_;
    int writes_ = 0;
};

// A copy left by a run that is gone, claimed: no other program lists it while
// Claim is held.
struct TLeftCopy {
    std::string Id;
    TRecoveryRecord Record;
    std::unique_ptr<TPuzzleCopy> Puzzle; // read whole
    TRecoveryLock Claim;
};

struct TLeftCopies {
    std::vector<TLeftCopy> Copies;    // newest first
    std::vector<std::string> Damaged; // "ID: why", left where they are
};

// The copies in folder whose writing program is gone, each read whole; a copy
// that cannot be read whole is reported among the damaged and not offered.
TLeftCopies ClaimLeftCopies(const std::string& folder);
// Removes every file of copy id, leftover temporary files included.
void DeleteRecoveryCopy(const std::string& folder, const std::string& id);
// The folder picture names of a copy are relative to: the original puzzle's.
std::string RecoveryPictureFolder(const TRecoveryRecord& record);

} // namespace rindo
