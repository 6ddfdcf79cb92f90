// The result list model: batches arriving out of order end sorted, and the
// row the user has selected stays selected while they are merged in.
#include "EditorFixture.h"

#include "editor/wordsearch/WordSearchResults.h"
#include "lexicon/ResultItem.h"

#include <QItemSelectionModel>

namespace rindo::test {
namespace {

std::string Item(const char* word, uint32_t offset)
{
    TWordRecord record{};
    record.word = Cp(word);
    record.offset = offset;
    return ResultItem(record);
}

QStringList Words(const WordSearchResults& model)
{
    QStringList words;
    for (int row = 0; row < model.rowCount(); ++row)
        words << model.index(row, 0).data().toString();
    return words;
}

TEST(WordSearchResultsTest, BatchesAreMergedIntoOrderKeepingTheSelection)
{
    WordSearchResults model;
    QItemSelectionModel selection(&model);
    model.addBatch({Item("PÁLMA", 1), Item("ALMA", 2)});
    selection.setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect); // PÁLMA
    model.addBatch({Item("ZSÁK", 3), Item("BÉKA", 4), Item("ÁLOM", 5)});
    model.addBatch({Item("alom", 6)});
    EXPECT_EQ(Words(model), (QStringList{"ALMA", QString::fromUtf8("ÁLOM"), "alom", QString::fromUtf8("BÉKA"),
                                         QString::fromUtf8("PÁLMA"), QString::fromUtf8("ZSÁK")}));
    EXPECT_EQ(selection.currentIndex().data().toString(), QString::fromUtf8("PÁLMA"));
    EXPECT_TRUE(selection.isSelected(selection.currentIndex()));

    // Every word of one entry leaves the list together.
    model.removeEntry(ResultEntryKey(Item("ÁLOM", 5)));
    EXPECT_EQ(Words(model).size(), 5);
    EXPECT_FALSE(Words(model).contains(QString::fromUtf8("ÁLOM")));
}

} // namespace
} // namespace rindo::test
