#include "model/ClueDraft.h"

#include "model/Edit.h"
#include "model/Rindo.h"

#include <utility>

namespace rindo {

bool TClueDraft::Enter(int x, int y)
{
    saved_.reset();
    square_ = {x, y};
    const TClueSquare* record = Record();
    if (!record)
        return false;
    saved_ = *record;
    return true;
}

TClueSquare* TClueDraft::Record() const
{
    if (!rindo_.Inside(square_.x, square_.y))
        return nullptr;
    return rindo_.Cell(square_.x, square_.y).As<TClueSquare>();
}

const TClueSquare& TClueDraft::Current() const { return *Record(); }

void TClueDraft::Change(const std::function<void(TClueSquare&)>& change)
{
    TClueSquare* record = Active() ? Record() : nullptr;
    if (!record)
        return;
    change(*record);
    rindo_.ShowDraft(square_.x, square_.y);
}

// The grid gets the saved record back, so that the one logged change runs
// from the state on entering to the state on leaving.
bool TClueDraft::Commit()
{
    std::optional<TClueSquare> saved = std::exchange(saved_, std::nullopt);
    TClueSquare* record = saved ? Record() : nullptr;
    if (!record || *record == *saved)
        return false;
    TClueSquare edited = std::exchange(*record, std::move(*saved));
    TEdit(rindo_).Change<TClueSquare>(square_.x, square_.y,
                                      [&edited](TClueSquare& clue) { clue = std::move(edited); });
    return true;
}

} // namespace rindo
