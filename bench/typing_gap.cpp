// The longest time the interface thread is kept from its event loop while
// the user types 20 letters into g15 with wamerican-huge (WordListGrids.h),
// one every 50 ms into the squares of a seven-letter word, each letter an
// edit after which the grid view checks again whether the grid can still be
// filled and the word search window lists and judges the word's words.
// Argument 0: the grid's marks off, 1: on; the figure is the longest gap
// between two turns of the event loop, in the editor as it runs. The
// windows' first paint and the opening's own work pass before the first
// letter: they are no part of typing. On a loaded machine the gap also holds
// the time other programs had the processor; the counter busiest_turn_ms is
// the interface thread's own processor time in its busiest turn.
#include "QtBenchmarkMain.h"
#include "WordListGrids.h"
#include "editor/app/Editor.h"
#include "editor/grid/FeasibilityMarks.h"
#include "editor/grid/GridView.h"
#include "editor/grid/MainWindow.h"
#include "editor/widgets/QtDialogs.h"
#include "editor/wordsearch/WordSearchWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

using namespace rindo;
using namespace rindo::bench;

namespace {

constexpr int Letters = 20;
constexpr int KeyIntervalMs = 50;
constexpr int SettleMs = 300;

void TypeLetter(QWidget& window, char letter)
{
    QKeyEvent press(QEvent::KeyPress, letter, Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, letter, Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(&window, &release);
}

// The processor time of the calling thread, in seconds.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct TTurns {
    double longestGap = 0;  // seconds between two turns of the event loop
    double busiestTurn = 0; // the interface thread's processor seconds in one turn
};

TTurns LongestGapTyping(Editor& editor, TPoint word)
{
    TTurns result;
    QElapsedTimer sinceTurn;
    double turnStart = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const double now = ThreadSeconds();
        result.longestGap = std::max(result.longestGap, double(sinceTurn.nsecsElapsed()) / 1e9);
        result.busiestTurn = std::max(result.busiestTurn, now - turnStart);
        sinceTurn.restart();
        turnStart = now;
    });
    QTimer keys;
    keys.setInterval(KeyIntervalMs);
    int typed = 0;
    QEventLoop loop;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (typed == Letters) {
            keys.stop();
            QTimer::singleShot(SettleMs, &loop, &QEventLoop::quit);
            return;
        }
        const TPoint at{word.x + typed % 7, word.y};
        editor.rindo.Select(at, at);
        TypeLetter(*editor.mainWindow, char('A' + typed % 26));
        ++typed;
    });
    sinceTurn.start();
    turns.start();
    keys.start();
    turnStart = ThreadSeconds();
    loop.exec();
    return result;
}

void TypingGap(benchmark::State& state)
{
    const bool marks = state.range(0) != 0;
    const fs::path puzzle = PuzzleFile(G15AmericanHuge);
    if (!OpenLexicon(G15AmericanHuge) || puzzle.empty()) {
        state.SkipWithError("cannot build the lexicon or make the puzzle");
        return;
    }
    const TFolders folders = FoldersFor((DataRoot() / G15AmericanHuge.folder).string() + "/");
    TLanguage language;
    LoadLanguageFile(folders.LanguageFile, language);
    QTemporaryDir settings;
    QSettings store(settings.filePath("settings.ini"), QSettings::IniFormat);
    store.setValue("FeasibilityMarks", marks);
    QtDialogs dialogs(store);
    Editor editor(dialogs, folders.Data);
    editor.applyCaptions(language.Captions);
    editor.start({puzzle.string()}, store, QSize(1600, 1000));
    editor.mainWindow->show();
    editor.wordSearch->show(); // its list is judged too while the letters come
    QEventLoop opening;
    QTimer::singleShot(SettleMs, &opening, &QEventLoop::quit);
    opening.exec();
    // The seven-letter across word of the fourth row.
    const TPoint word{8, 3};
    if (editor.rindo.ReadAcrossWord(word.x, word.y).size() != 7) {
        state.SkipWithError("the puzzle has no seven-letter word at 8,3");
        return;
    }
    double busiestTurn = 0;
    for (auto _ : state) {
        const TTurns turns = LongestGapTyping(editor, word);
        state.SetIterationTime(turns.longestGap);
        busiestTurn = std::max(busiestTurn, turns.busiestTurn);
    }
    state.counters["busiest_turn_ms"] = busiestTurn * 1e3;
    state.counters["marks"] = marks;
    state.counters["dead_squares"] = double(FeasibilityMarks::of(*editor.mainWindow->gridView).shown().deadSquares.size());
}

} // namespace

BENCHMARK(TypingGap)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
