#include "editor/app/RecoveryKeeper.h"

#include "model/PuzzleCopy.h"
#include "model/Rindo.h"

#include <memory>

namespace rindo {

using Clock = std::chrono::steady_clock;

RecoveryKeeper::RecoveryKeeper(TRindo& rindo, const std::string& folder, TTiming timing)
    : rindo_(rindo), folder_(folder), timing_(timing), run_(folder)
{
    rindo_.AddListener(*this);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::look);
    timer_.start(timing_.check);
}

RecoveryKeeper::~RecoveryKeeper()
{
    rindo_.RemoveListener(*this);
    if (writing_.valid())
        writing_.wait();
    run_.Remove();
    dropAdopted();
}

void RecoveryKeeper::adopt(TLeftCopy left)
{
    left.Puzzle.reset();
    adopted_.push_back(std::move(left));
    noteChange();
    firstChange_ = lastChange_ - timing_.longest; // no waiting: this is the only copy there is
}

void RecoveryKeeper::SquaresChanged(const TSquareRegion&) { noteChange(); }

void RecoveryKeeper::PartsChanged(uint8_t) { noteChange(); }

void RecoveryKeeper::noteChange()
{
    lastChange_ = Clock::now();
    if (!changed_)
        firstChange_ = lastChange_;
    changed_ = true;
}

void RecoveryKeeper::look()
{
    if (!writeEnded())
        return;
    // While a long operation (the fill) runs, its worker owns the puzzle.
    if (!rindo_.DrawEnabled)
        return;
    if (!rindo_.Modified()) {
        if (onDisk_)
            run_.Remove();
        dropAdopted(); // saved or discarded: nothing is left to recover
        onDisk_ = changed_ = false;
        return;
    }
    const Clock::time_point now = Clock::now();
    if (changed_ && (now - lastChange_ >= timing_.quiet || now - firstChange_ >= timing_.longest))
        startWrite();
}

bool RecoveryKeeper::writeEnded()
{
    if (!writing_.valid())
        return true;
    if (writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    const bool ok = writing_.get();
    if (ok)
        dropAdopted();
    else
        noteChange(); // tried again after the next quiet spell
    emit copyWritten(ok);
    return true;
}

void RecoveryKeeper::dropAdopted()
{
    for (const TLeftCopy& left : adopted_)
        DeleteRecoveryCopy(folder_, left.Id);
    adopted_.clear();
}

void RecoveryKeeper::startWrite()
{
    changed_ = false;
    onDisk_ = true;
    // The copy is taken here and let go on the worker, which also frees it.
    writing_ = std::async(std::launch::async, [this, copy = std::make_unique<const TPuzzleCopy>(rindo_)]() mutable {
        const bool ok = run_.Write(*copy);
        copy.reset();
        return ok;
    });
}

} // namespace rindo
