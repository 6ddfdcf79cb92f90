// A clue square edited in place. Every change goes straight into the square's
// record and shows on the views at once; leaving the square logs one undo step
// when its content differs from what it was on entering, and none when it is
// the same again (left untouched, or changed and changed back).
#pragma once

#include "model/CellRecords.h"
#include "model/GridCoordinates.h"

#include <functional>
#include <optional>

namespace rindo {

class TRindo;

class TClueDraft {
public:
    explicit TClueDraft(TRindo& rindo) : rindo_(rindo) {}
    TClueDraft(const TClueDraft&) = delete;
    TClueDraft& operator=(const TClueDraft&) = delete;

    // Starts on the clue square (x, y); false, and nothing entered, for any other square.
    bool Enter(int x, int y);
    bool Active() const { return saved_.has_value(); }
    TPoint Square() const { return square_; }
    // The record in the grid, as edited so far; only while active.
    const TClueSquare& Current() const;
    // Changes the record in the grid and tells the views; nothing is logged yet.
    void Change(const std::function<void(TClueSquare&)>& change);
    // Leaves the square; true when an undo step was recorded.
    bool Commit();

private:
    TClueSquare* Record() const;

    TRindo& rindo_;
    TPoint square_;
    std::optional<TClueSquare> saved_; // the record as it was on entering
};

} // namespace rindo
