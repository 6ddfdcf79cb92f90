// One user action on the puzzle. Every change of a square goes through an
// open edit, which gives the square a fresh record and hands the old one to
// the undo log. An edit opened while another is open joins it. Closing the
// outermost edit closes one undo step (with the selection as it is then),
// renumbers the words once and tells the listeners which squares changed; an
// edit that changed no square records nothing.
//
//     TEdit edit(rindo);
//     edit.Change<TNBetu>(x, y, [](TNBetu& square) { square.Letter = 'A'; });
#pragma once

#include "model/Rindo.h"

#include <functional>
#include <type_traits>
#include <variant>

namespace rindo {

class TEdit {
public:
    explicit TEdit(TRindo& rindo);
    ~TEdit();
    TEdit(const TEdit&) = delete;
    TEdit& operator=(const TEdit&) = delete;

    // Gives (x, y) a record of kind - a copy of its own when the kind stays,
    // else a new one with defaults - lets change alter it and logs the change.
    void Change(int x, int y, TCellKind kind, const std::function<void(TCellRecord&)>& change);
    // The same for one kind of record, named by its type.
    template <class Record, class Fn> void Change(int x, int y, Fn&& change)
    {
        Change(x, y, KindOf<Record>(), [&change](TCellRecord& record) { change(std::get<Record>(record)); });
    }
    void SetKind(int x, int y, TCellKind kind)
    {
        Change(x, y, kind, [](TCellRecord&) {});
    }

private:
    // Records are kept in the variant in kind order, letter first.
    template <class Record, size_t I = 0> static constexpr TCellKind KindOf()
    {
        if constexpr (std::is_same_v<std::variant_alternative_t<I, TCellRecord>, Record>)
            return TCellKind(I + 1);
        else
            return KindOf<Record, I + 1>();
    }
    void EndUndoStep();
    void LogWordStarts();
    void LogWordStartsAt(int x, int y);

    TRindo& rindo_;
};

} // namespace rindo
