// One user action on the puzzle. Every change of what a puzzle file stores
// goes through an open edit: a square gets a fresh record and its old one goes
// to the undo log; a value beyond the squares (a setting, the page layout, the
// lexicon weights) is set and its old value logged. An edit opened while
// another is open joins it. Closing the outermost edit closes one undo step
// (with the selection as it is then), renumbers the words once and tells the
// listeners which squares and parts changed; an edit that changed nothing
// records nothing.
//
//     TEdit edit(rindo);
//     edit.Change<TNBetu>(x, y, [](TNBetu& square) { square.Letter = 'A'; });
//     edit.Set(&TRindo::LetterColor, red);
#pragma once

#include "model/Rindo.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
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

    // A field of the settings block or the page size; an equal value logs nothing.
    template <class T> void Set(T TRindo::*field, std::type_identity_t<T> value)
    {
        if (rindo_.*field == value)
            return;
        rindo_.RecordValue({PartOf(field), [field, old = rindo_.*field](TRindo& r) mutable { std::swap(r.*field, old); }});
        rindo_.*field = std::move(value);
    }
    // Print page item n (1..10).
    void SetPageItem(int n, const TPageItem& item);
    // The weights text of the lexicon engine (TRindo::Lexicon, which must be set).
    void SetLexiconWeights(const std::string& text);

private:
    // Records are kept in the variant in kind order, letter first.
    template <class Record, size_t I = 0> static constexpr TCellKind KindOf()
    {
        if constexpr (std::is_same_v<std::variant_alternative_t<I, TCellRecord>, Record>)
            return TCellKind(I + 1);
        else
            return KindOf<Record, I + 1>();
    }
    template <class T> static TPuzzlePart PartOf(T TRindo::*field)
    {
        if constexpr (std::is_same_v<T, int32_t>)
            if (field == &TRindo::PageWidth || field == &TRindo::PageHeight)
                return ppPageLayout;
        return ppSettings;
    }
    void EndUndoStep();
    void LogWordStarts();
    void LogWordStartsAt(int x, int y);

    TRindo& rindo_;
};

} // namespace rindo
