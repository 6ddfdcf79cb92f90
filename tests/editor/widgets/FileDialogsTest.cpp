// The real file dialogs: the filters as the dialog shows them, files of either
// case, and the folder remembered between runs.
#include "EditorFixture.h"

#include "base/LanguageSource.h"
#include "editor/widgets/QtDialogs.h"
#include "qt/QtText.h"
#include "BuildPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <sstream>

namespace rindo::test {
namespace {

const TLanguage& English()
{
    static const TLanguage language = [] {
        std::ifstream in(buildpaths::SourceDir() + "/lang/en.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        TLanguage parsed;
        std::string error;
        EXPECT_TRUE(ParseLanguageSource(text.str(), parsed, error)) << error;
        return parsed;
    }();
    return language;
}

QStringList ComboTexts(const QFileDialog& dialog)
{
    QStringList texts;
    const auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The files the dialog lists in its folder (folders left out), once it has read them.
QStringList ListedFiles(const QFileDialog& dialog, int expected)
{
    const auto* model = dialog.findChild<QFileSystemModel*>();
    QStringList names;
    (void)QTest::qWaitFor([&] { // the names found so far on a time-out
        names.clear();
        const QModelIndex root = model->index(dialog.directory().absolutePath());
        for (int row = 0; row < model->rowCount(root); ++row)
            if (!model->isDir(model->index(row, 0, root)))
                names << model->fileName(model->index(row, 0, root));
        return names.size() >= expected;
    });
    names.sort(Qt::CaseInsensitive);
    return names;
}

// The shown file dialog also when the offscreen platform has not made it the active modal window.
QFileDialog* FindFileDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

class FileDialogsTest : public EditorTest {
protected:
    // Opens the real dialog for the request; look runs while it is shown, then
    // the dialog takes the file name choose (relative to its folder) or is cancelled.
    std::optional<std::string> RunReal(QtDialogs& real, const TFileDialogRequest& request, bool save,
                                       const std::function<void(QFileDialog&)>& look, const QString& choose = {})
    {
        bool looked = false;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                dialog = QApplication::activeModalWidget() ? nullptr : FindFileDialog();
                if (!dialog)
                    return;
            }
            if (looked)
                return;
            looked = true;
            look(*dialog);
            if (choose.isEmpty()) {
                dialog->reject();
            } else {
                // Typed as the user types it: a selection in the list may still change while the folder loads.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(choose);
                static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
            }
        });
        timer.start();
        auto chosen = save ? real.SaveFileName(nullptr, request) : real.OpenFileName(nullptr, request);
        EXPECT_TRUE(looked);
        return chosen;
    }

    // The requests of the palette's open and save-as commands and of the
    // picture command, in the language in force.
    std::vector<std::pair<TFileDialogRequest, bool>> ProgramRequests()
    {
        StartWith({});
        dialogs.FileNames = {std::nullopt, std::nullopt, std::nullopt};
        palette().runFileCommand(TFileCommand::Load);
        palette().runFileCommand(TFileCommand::SaveAs);
        Type("*");
        EXPECT_EQ(dialogs.FileDialogs.size(), 3u);
        std::vector<std::pair<TFileDialogRequest, bool>> requests;
        for (size_t i = 0; i < dialogs.FileDialogs.size(); ++i)
            requests.push_back({dialogs.FileDialogs[i], i == 1});
        return requests;
    }

    QTemporaryDir folder;
};

TEST_F(FileDialogsTest, EachFilterShowsTheLanguagesDescriptionWithEveryPatternOnce)
{
    for (const TLanguage* language : {&Hungarian(), &English()}) {
        ApplyLanguage(*language);
        dialogs.FileDialogs.clear();
        for (const auto& [request, save] : ProgramRequests()) {
            QStringList descriptions;
            const QStringList parts = FromCp1250(request.Filter).split('|');
            for (qsizetype i = 0; i < parts.size(); i += 2)
                descriptions << parts[i];
            QtDialogs real(*store);
            RunReal(real, request, save, [&](QFileDialog& dialog) {
                const QStringList shown = ComboTexts(dialog);
                EXPECT_EQ(shown, descriptions);
                for (const QString& text : shown)
                    for (const char* pattern : {"*.kvw", "*.kvs", "*.bmp"})
                        EXPECT_LE(text.count(QLatin1String(pattern), Qt::CaseInsensitive), 1) << qPrintable(text);
            });
        }
        RestartEditor({}, *language);
    }
    ApplyLanguage(Hungarian());
}

TEST_F(FileDialogsTest, PuzzlesAndStylesOfEitherCaseAreListedAndNothingElse)
{
    for (const char* name : {"a.kvw", "B.KVW", "c.Kvs", "d.txt", "e.kvw.bak"})
        std::ofstream(folder.filePath(name).toStdString()) << "x";
    store->setValue("Dialogs/LastFolder", folder.path());
    QtDialogs real(*store);
    const TFileDialogRequest open = ProgramRequests()[0].first;
    QStringList listed;
    const auto chosen = RunReal(
        real, open, false, [&](QFileDialog& dialog) { listed = ListedFiles(dialog, 3); }, "B.KVW");
    EXPECT_EQ(listed, (QStringList{"a.kvw", "B.KVW", "c.Kvs"}));
    EXPECT_EQ(chosen, folder.filePath("B.KVW").toStdString());
}

TEST_F(FileDialogsTest, TheDialogsOpenInTheFolderOfTheLastFileOpenedOrSavedAcrossRuns)
{
    QTemporaryDir other;
    std::ofstream(folder.filePath("first.kvw").toStdString()) << "x";
    const auto requests = ProgramRequests();
    const TFileDialogRequest& open = requests[0].first;
    const TFileDialogRequest& save = requests[1].first;
    const QString settings = store->fileName();

    store->setValue("Dialogs/LastFolder", folder.path());
    {
        QtDialogs firstRun(*store);
        RunReal(firstRun, save, true, [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
            dialog.setDirectory(other.path());
        }, "saved.kvw");
        store->sync();
    }
    QSettings nextRunsStore(settings, QSettings::IniFormat);
    QtDialogs nextRun(nextRunsStore);
    RunReal(nextRun, open, false, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(other.path()).absolutePath());
    });
    // A cancelled dialog leaves the folder as it was; a folder that is gone is not offered.
    EXPECT_EQ(nextRunsStore.value("Dialogs/LastFolder").toString(), QDir(other.path()).absolutePath());
    nextRunsStore.setValue("Dialogs/LastFolder", other.filePath("gone"));
    RunReal(nextRun, open, false, [&](QFileDialog& dialog) { EXPECT_TRUE(dialog.directory().exists()); });
}

// The style dialogs start in the style folder, and a file chosen there does
// not move the puzzles' last folder.
TEST_F(FileDialogsTest, ADialogWithAFolderOfItsOwnStartsThereAndLeavesTheLastFolder)
{
    QTemporaryDir styles;
    store->setValue("Dialogs/LastFolder", folder.path());
    QtDialogs real(*store);
    const TFileDialogRequest request{"Styles|*.KST", "KST", {}, QFile::encodeName(styles.path()).toStdString()};
    const auto chosen = RunReal(
        real, request, true,
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath(), QDir(styles.path()).absolutePath());
        },
        "Mine.KST");
    EXPECT_EQ(chosen, styles.filePath("Mine.KST").toStdString());
    EXPECT_EQ(store->value("Dialogs/LastFolder").toString(), folder.path());
}

} // namespace
} // namespace rindo::test
