// Shared set-up of the fill tests: a Hungarian alphabet, numbered language
// texts, lexicons built with the lexicon engine in a throw-away folder, and
// puzzles drawn row by row.
#pragma once

#include "base/Cp1250.h"
#include "base/LanguageTexts.h"
#include "base/LetterTables.h"
#include "fill/FillResult.h"
#include "fill/FillSearch.h"
#include "fill/StrongFill.h"
#include "lexicon/GDB.h"
#include "lexicon/WordIndexImage.h"
#include "model/Edit.h"
#include "model/Rindo.h"

#include "../support/HungarianLetters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace rindo::test {

struct TEntry {
    std::string headword; // UTF-8
    std::string definition = "def";
    int difficulty = 10;
};

// Everything that can tell two states of a puzzle apart.
struct TGridState {
    std::vector<std::pair<TCellKind, std::unique_ptr<TCellRecord>>> cells;
    int32_t undoCount = 0;
    size_t undoEntries = 0;
    bool operator==(const TGridState& other) const
    {
        if (undoCount != other.undoCount || undoEntries != other.undoEntries || cells.size() != other.cells.size())
            return false;
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto& [kind, record] = cells[i];
            const auto& [otherKind, otherRecord] = other.cells[i];
            if (kind != otherKind || bool(record) != bool(otherRecord) || (record && !(*record == *otherRecord)))
                return false;
        }
        return true;
    }
};

class FillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLetterStrings(HungarianLetters());
        std::vector<std::string> texts;
        for (int n = 1; n <= MessageTextCount; ++n)
            texts.push_back("T" + std::to_string(n));
        SetLanguageTexts(texts);
        root_ = std::filesystem::temp_directory_path() /
                ("rindo-fill-" + std::to_string(std::random_device{}()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const char* sub : {"Lexikon", "Index", "Style"})
            std::filesystem::create_directories(root_ / sub);
        gdb_ = std::make_unique<TGDB>(Folder("Style"), Folder("Lexikon"), Folder("Index"));
        MakeLexicon(0, "Main");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string Folder(const char* sub) const { return (root_ / sub).string() + "/"; }

    void MakeLexicon(int number, const std::string& name)
    {
        ASSERT_TRUE(gdb_->CreateLexicon(number, name));
        gdb_->RefreshLexiconList();
    }

    void Add(int lexicon, const std::vector<TEntry>& entries)
    {
        for (const TEntry& e : entries)
            ASSERT_TRUE(gdb_->AddEntry(lexicon, e.difficulty, H(e.headword), H(e.definition))) << e.headword;
    }
    void AddWords(int lexicon, const std::vector<std::string>& headwords)
    {
        for (const std::string& w : headwords)
            Add(lexicon, {{w}});
    }

    // The first word index record that holds word (UTF-8).
    TWordRecord FindRecord(const std::string& utf8) const
    {
        const std::string word = H(utf8);
        const auto image = gdb_->WordIndex(int(word.size()));
        for (uint32_t i = 0; i < image->Count(); ++i)
            if (image->Word(i) == word)
                return image->Unpack(i);
        ADD_FAILURE() << "no record for " << utf8;
        return {};
    }

    // Rows of the puzzle: '#' a black square, '.' an empty letter square, any
    // other character that letter. The puzzle ends numbered, with empty undo logs.
    void MakeGrid(const std::vector<std::string>& rows)
    {
        r_.NewPuzzle(int(rows[0].size()), int(rows.size()));
        for (int y = 0; y < r_.Height; ++y)
            for (int x = 0; x < r_.Width; ++x) {
                const char c = rows[size_t(y)][size_t(x)];
                if (c == '#') {
                    r_.SetKindSymmetric(x, y, ckBlack);
                } else if (c != '.') {
                    TEdit(r_).Change<TNBetu>(x, y, [c](TNBetu& square) { square.Letter = c; });
                }
            }
        r_.ClearUndo();
        r_.ClearRedo();
        r_.Renumber(-1, -1);
        r_.MarkClean();
    }

    // Every word of length letters over the given letters, in counting order.
    static std::vector<std::string> AllWords(int length, const std::string& letters)
    {
        std::vector<std::string> words{""};
        for (int i = 0; i < length; ++i) {
            std::vector<std::string> longer;
            for (const std::string& w : words)
                for (char c : letters)
                    longer.push_back(w + c);
            words = longer;
        }
        return words;
    }

    // A size x size grid of words on the even rows and columns, black squares
    // where an odd row meets an odd column.
    void Lattice(int size)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < size; ++y) {
            std::string row;
            for (int x = 0; x < size; ++x)
                row += (x % 2 && y % 2) ? '#' : '.';
            rows.push_back(row);
        }
        MakeGrid(rows);
    }

    // Row y as drawn for MakeGrid.
    std::string Row(int y) const
    {
        std::string row;
        for (int x = 0; x < r_.Width; ++x) {
            const TNBetu* square = r_.Letter(x, y);
            row += !square ? '#' : square->Letter == ' ' ? '.' : square->Letter;
        }
        return row;
    }

    TGridState State() const
    {
        TGridState state;
        for (int x = MinGridIndex; x <= MaxGridIndex; ++x)
            for (int y = MinGridIndex; y <= MaxGridIndex; ++y) {
                const TCellSlot& slot = r_.Cell(x, y);
                state.cells.emplace_back(slot.Kind, slot.Data ? std::make_unique<TCellRecord>(*slot.Data) : nullptr);
            }
        state.undoCount = r_.UndoCount;
        state.undoEntries = r_.UndoList.size();
        return state;
    }

    // One classic run on this thread from (x, y) in direction; hook sees every try.
    TFillResult Fill(int x, int y, int direction, const TFillOptions& options, uint32_t seed = 1,
                     TFillSearch::TTryHook hook = {})
    {
        StartAt(x, y, direction, seed);
        TFillSearch search(r_, *gdb_, options, TLexiconLimits{gdb_->LexiconWeights}, random_, stop_, progress_);
        search.SetTryHook(std::move(hook));
        return search.Run();
    }

    // The same with the strong strategy.
    TFillResult Strong(int x, int y, int direction, TFillOptions options, uint32_t seed = 1)
    {
        options.strategy = TFillStrategy::Strong;
        StartAt(x, y, direction, seed);
        return TStrongFill(r_, *gdb_, options, TLexiconLimits{gdb_->LexiconWeights}, random_, stop_, progress_)
            .Run();
    }

    void StartAt(int x, int y, int direction, uint32_t seed)
    {
        r_.Cursor = {x, y};
        r_.Direction = uint8_t(direction);
        random_.Seed(seed);
        stop_ = false;
        progress_.Reset();
    }

    std::filesystem::path root_;
    std::unique_ptr<TGDB> gdb_;
    TRindo r_;
    TFillRandom random_;
    std::atomic<bool> stop_{false};
    TFillProgress progress_;
};

// Options without the random start, so that candidates come in file order.
inline TFillOptions InFileOrder()
{
    TFillOptions options;
    options.randomStart = false;
    return options;
}

} // namespace rindo::test
