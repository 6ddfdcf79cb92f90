// The lexicon dialog shown over a running editor, its controls found by their
// design names, with the steps its tests share.
#pragma once

#include "EditorFixture.h"

#include "base/Cp1250.h"
#include "editor/lexicon/LexiconDialog.h"
#include "lexicon/GDB.h"
#include "lexicon/WordIndexImage.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace rindo::test {

class LexiconDialogTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        dialog().show();
    }
    LexiconDialog& dialog() { return *editor->lexiconDialog; }
    TGDB& gdb() { return *editor->lexicons; }
    template <typename W>
    W* Find(const char* name)
    {
        W* w = dialog().findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    std::string WriteFile(const char* name, const std::string& bytes)
    {
        const std::string path = TempFile(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Lexicon 0 chosen in the list, so that word lists go into it.
    void ChooseFirstLexicon()
    {
        auto* list = Find<QListWidget>("TSLexikonCLBLexikonok");
        ASSERT_EQ(list->count(), 1);
        list->setCurrentRow(0);
        emit list->itemClicked(list->item(0));
        ASSERT_EQ(Find<QLineEdit>("TSLexikonELexikonNev")->text(), "Saját szavak");
    }
    void Import(const std::string& path)
    {
        dialogs.FileLists.push_back({path});
        QTest::mouseClick(Find<QPushButton>("TSLexikonBLexikonImport"), Qt::LeftButton);
    }
    void WaitUntilIdle() { ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog().busy(); }, 60000)); }
    // The words of one length in the index, with the entries they lead to.
    std::vector<std::string> IndexedEntries(int length)
    {
        std::vector<std::string> entries;
        const auto image = gdb().WordIndex(length);
        for (size_t i = 0; image && i < image->Count(); ++i)
            entries.push_back(gdb().ReadLexiconEntry(0, image->Unpack(uint32_t(i)).offset));
        return entries;
    }
    void Search(const QString& pattern)
    {
        auto* edit = Find<QLineEdit>("TSCimszoEKSzo");
        edit->setText(pattern);
        QTest::keyClick(edit, Qt::Key_Return);
        WaitUntilIdle();
    }
    QStringList Results()
    {
        QStringList words;
        const QAbstractItemModel* model = Find<QListView>("TSCimszoLBTalalatok")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            words << model->index(row, 0).data().toString();
        return words;
    }
};

// Every file below folder by its path inside it, with its bytes; folders as
// entries of their own ending with '/'.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& f : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = f.path().lexically_relative(folder).string();
        std::ifstream in(f.path(), std::ios::binary);
        files[f.is_directory() ? name + "/" : name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

} // namespace rindo::test
