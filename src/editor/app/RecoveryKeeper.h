// Keeps a recovery copy of the open puzzle while it has unsaved changes: a few
// seconds after the user stops changing it, and at least once a minute during
// long work, it copies the puzzle on the interface thread (a moment's work) and
// writes the copy on a worker. Once the puzzle is saved, or its changes are
// discarded or undone, the copy goes; at a clean exit too.
#pragma once

#include "files/RecoveryCopies.h"
#include "model/RindoListener.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace rindo {

class TRindo;

class RecoveryKeeper : public QObject, public TRindoListener {
    Q_OBJECT
public:
    struct TTiming {
        std::chrono::milliseconds quiet{3000};   // after the last change
        std::chrono::milliseconds longest{60000}; // from the first change not yet copied
        std::chrono::milliseconds check{500};     // how often the keeper looks
    };

    RecoveryKeeper(TRindo& rindo, const std::string& folder, TTiming timing);
    // A clean exit: the copy goes, after a write under way has ended.
    ~RecoveryKeeper() override;
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    const std::string& id() const { return run_.Id(); }
    // A copy another run left was opened as the puzzle: it is written as this
    // run's own copy at the next look, and the left copy, claimed meanwhile,
    // goes once that copy stands.
    void adopt(TLeftCopy left);

signals:
    // A copy was written (ok) or could not be (the previous one stays).
    void copyWritten(bool ok);

private:
    void SquaresChanged(const TSquareRegion& squares) override;
    void PartsChanged(uint8_t parts) override;
    void CursorMoved() override {}
    void noteChange();
    void look();
    // Whether the write under way, if any, has ended; its outcome is handled.
    bool writeEnded();
    void startWrite();
    // Deletes the copies of other runs that this run's copy, or a save, replaced.
    void dropAdopted();

    TRindo& rindo_;
    std::string folder_;
    TTiming timing_;
    TRecoveryRun run_;
    QTimer timer_;
    std::future<bool> writing_;
    std::vector<TLeftCopy> adopted_;
    bool changed_ = false; // since the last copy was taken
    bool onDisk_ = false;  // a copy was written or is being written
    std::chrono::steady_clock::time_point firstChange_, lastChange_;
};

} // namespace rindo
