// rindo-cli check on a small cross of three words and a lexicon of four,
// in a throw-away data folder: the answer, the impossible words with their
// squares and each word's candidates, as text and as JSON, with both
// strategies.
#include "CliRun.h"

#include "files/PuzzleFile.h"
#include "model/Rindo.h"
#include "BuildPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CheckCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QString::fromStdString(buildpaths::DataDir()) + "/KVINDO3.LNG",
                                dir_.filePath("KVINDO3.LNG")));
        ASSERT_EQ(Cli({"lexicon", "create", "Betűk"}).status, 0);
        // ABC across leaves XAY and PCQ down; AQA across would need XAY twice.
        QFile words(dir_.filePath("words.txt"));
        ASSERT_TRUE(words.open(QIODevice::WriteOnly));
        words.write("ABC\tdef\t\nXAY\tdef\t\nPCQ\tdef\t\nAQA\tdef\t\n");
        words.close();
        ASSERT_EQ(Cli({"lexicon", "import", words.fileName(), "--into", "0"}).status, 0);
    }

    CliTextRun Cli(const QStringList& args) { return CliText(args, dir_.path()); }

    // The middle row across and the outer columns down; middle is the
    // middle row ('.' empty).
    QString Cross(const char* middle)
    {
        rindo::TRindo r;
        r.NewPuzzle(3, 3);
        r.SetKindSymmetric(1, 0, rindo::ckBlack);
        r.SetKindSymmetric(1, 2, rindo::ckBlack);
        for (int x = 0; x < 3; ++x)
            if (middle[x] != '.')
                r.Letter(x, 1)->Letter = middle[x];
        r.Renumber(-1, -1);
        const QString path = dir_.filePath(QString("cross-") + middle + ".kvw");
        EXPECT_TRUE(SaveToFile(r, path.toStdString(), rindo::ftPuzzle));
        return path;
    }

    QJsonObject Json(const QStringList& args, int status)
    {
        const CliTextRun run = Cli(args);
        EXPECT_EQ(run.status, status) << run.err.toStdString() << run.out.toStdString();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return doc.object();
    }

    QTemporaryDir dir_;
};

QJsonObject Slot(int x, int y, const char* direction, int length, int candidates)
{
    return {{"x", x}, {"y", y}, {"direction", direction}, {"length", length}, {"candidates", candidates}};
}

TEST_F(CheckCommand, TellsWhetherAFillExistsWithBothStrategies)
{
    struct TCase {
        const char* middle;
        const char* strategy;
        int status;
        QJsonValue feasible;
    };
    // AQA keeps a candidate in every word; only a fill of the whole grid finds
    // XAY needed twice (the classic fill takes the two down words, which share
    // no empty square, one at a time).
    const TCase cases[] = {{"...", "strong", 0, true},  {"...", "classic", 0, true}, {"AQA", "strong", 3, false},
                           {"ZZZ", "strong", 3, false}, {"ZZZ", "classic", 3, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.middle) + " " + c.strategy);
        const QJsonObject out = Json({"check", Cross(c.middle), "--json", "--strategy", c.strategy}, c.status);
        EXPECT_EQ(out["feasible"], c.feasible);
    }
}

TEST_F(CheckCommand, ListsTheImpossibleWordsAndTheCandidatesLeft)
{
    const QJsonObject empty = Json({"check", Cross("..."), "--json"}, 0);
    EXPECT_EQ(empty["impossible"].toArray(), QJsonArray());
    // Propagation leaves ABC and AQA across, XAY on the left and XAY or PCQ on the right.
    EXPECT_EQ(empty["slots"].toArray(),
              (QJsonArray{Slot(0, 0, "down", 3, 1), Slot(0, 1, "across", 3, 2), Slot(2, 0, "down", 3, 2)}));

    const QJsonObject dead = Json({"check", Cross("ZZZ"), "--json"}, 3);
    const QJsonArray impossible{
        QJsonObject{{"x", 0}, {"y", 0}, {"direction", "down"}, {"squares", QJsonArray{QJsonArray{0, 0}, QJsonArray{0, 1}, QJsonArray{0, 2}}}},
        QJsonObject{{"x", 2}, {"y", 0}, {"direction", "down"}, {"squares", QJsonArray{QJsonArray{2, 0}, QJsonArray{2, 1}, QJsonArray{2, 2}}}}};
    EXPECT_EQ(dead["impossible"].toArray(), impossible);
    EXPECT_EQ(dead["slots"].toArray(), (QJsonArray{Slot(0, 0, "down", 3, 0), Slot(2, 0, "down", 3, 0)}));

    const CliTextRun text = Cli({"check", Cross("ZZZ")});
    EXPECT_EQ(text.status, 3);
    EXPECT_EQ(text.out, "not fillable: no full fill exists\n"
                        "impossible: the down word at 0,0, squares 0,0 0,1 0,2\n"
                        "impossible: the down word at 2,0, squares 2,0 2,1 2,2\n"
                        "down 0,0 length 3: 0 candidates\n"
                        "down 2,0 length 3: 0 candidates\n");
}

TEST_F(CheckCommand, RefusesWhatItCannotCheck)
{
    const QString cross = Cross("...");
    const Refusal cases[] = {
        {{"check", cross, "--limit", "0"}, 2, "--limit", {}, "rindo-cli check: "},
        {{"check", cross, "--strategy", "sideways"}, 2, "sideways", {}, "rindo-cli check: "},
        {{"check", dir_.filePath("missing.kvw")}, 1, "missing.kvw"},
    };
    for (const Refusal& c : cases)
        ExpectRefused(c, dir_.path());
}

} // namespace
