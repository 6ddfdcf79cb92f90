// rindo-cli's command line: help for every command, and arguments refused
// before any command runs.
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliRun.h"

#include <gtest/gtest.h>

namespace {

// The data folder is empty, so a lexicon command that got past its arguments
// fails with 1, and no file named in the cases exists, so neither do the
// puzzle commands: status 2 says the arguments themselves were refused.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { qputenv("RINDO_DATA", data_.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("RINDO_DATA"); }

    QTemporaryDir data_;
};

// A line of the help that starts with the name of an option, argument or
// subcommand (an option's short name may come first, as in "-o,--output").
bool Lists(const QString& help, const QString& name)
{
    const QRegularExpression line("^ +(-\\w,)?" + QRegularExpression::escape(name) + "(\\W|$)",
                                  QRegularExpression::MultilineOption);
    return line.match(help).hasMatch();
}

} // namespace

TEST_F(CommandLine, HelpOfEveryCommandListsWhatItTakes)
{
    struct Case {
        QStringList command;
        QStringList names;
    };
    const Case cases[] = {
        {{}, {"lng", "lexicon", "fill", "suggest", "new", "info", "convert", "export"}},
        {{"lng"}, {"compile", "dump"}},
        {{"lng", "compile"}, {"SOURCE", "OUT"}},
        {{"lng", "dump"}, {"FILE"}},
        {{"lexicon"}, {"list", "create", "rename", "delete", "import", "export", "reindex", "add", "remove", "search"}},
        {{"lexicon", "list"}, {"--help"}},
        {{"lexicon", "create"}, {"NAME"}},
        {{"lexicon", "rename"}, {"N", "NAME"}},
        {{"lexicon", "delete"}, {"N"}},
        {{"lexicon", "import"}, {"FILE", "--into", "--repair"}},
        {{"lexicon", "export"}, {"N", "--output"}},
        {{"lexicon", "reindex"}, {"--repair"}},
        {{"lexicon", "add"}, {"N", "HEADWORD", "--def", "--difficulty"}},
        {{"lexicon", "remove"}, {"N", "OFFSET", "RUNSTART"}},
        {{"lexicon", "search"},
         {"PATTERN", "--anagram", "--whole", "--with-def", "--def", "--mode", "--lexicons", "--ids", "--limit"}},
        {{"fill"},
         {"FILE", "--at", "--dir", "--output", "--min-len", "--order", "--no-random", "--seed", "--with-def", "--whole",
          "--accent-exact", "--cicamica", "--time-limit"}},
        {{"suggest"}, {"FILE", "--at", "--dir", "--budget", "--cicamica", "--accent-exact", "--with-def", "--whole"}},
        {{"new"}, {"WIDTH", "HEIGHT", "--output"}},
        {{"info"}, {"FILE", "--json"}},
        {{"convert"}, {"IN", "OUT", "--type"}},
        {{"export"}, {"FILE", "--output", "--view", "--cell", "--bpp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.join(' ').toStdString());
        const CliRun run = Cli(c.command + QStringList{"--help"});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
        const QString help = QString::fromUtf8(run.Out);
        const QString usage = QStringList(QStringList{"Usage: rindo-cli"} + c.command).join(' ');
        EXPECT_TRUE(help.contains(usage)) << help.toStdString();
        for (const QString& name : c.names)
            EXPECT_TRUE(Lists(help, name)) << name.toStdString() << " missing from\n" << help.toStdString();
    }
}

TEST_F(CommandLine, RefusesUnknownMissingAndBadArgumentsWithOneLine)
{
    struct Case {
        QStringList args;
        const char* command; // the message starts with it
        const char* mention; // and names what was wrong
    };
    const QStringList fill = {"fill", "p.kvw", "--at", "0,0", "--dir", "down", "-o", "f.kvw"};
    const QStringList suggest = {"suggest", "p.kvw", "--at", "0,0", "--dir", "down"};
    const Case cases[] = {
        {{}, "rindo-cli", "subcommand"},
        {{"frobnicate"}, "rindo-cli", "frobnicate"},
        {{"info", "p.kvw", "--frob"}, "rindo-cli info", "--frob"},
        {{"lexicon", "list", "extra"}, "rindo-cli lexicon list", "extra"},
        {{"lexicon"}, "rindo-cli lexicon", "subcommand"},
        {{"lng", "compile", "a.txt"}, "rindo-cli lng compile", "OUT"},
        {{"new", "x", "5", "-o", "p.kvw"}, "rindo-cli new", "x"},
        {{"new", "5", "51", "-o", "p.kvw"}, "rindo-cli new", "51"},
        {{"convert", "a.kvw", "b.kvw", "--type", "poster"}, "rindo-cli convert", "poster"},
        {{"export", "p.kvw", "-o", "p.png", "--bpp", "5"}, "rindo-cli export", "--bpp"},
        {{"export", "p.kvw", "-o", "p.png", "--cell", "big"}, "rindo-cli export", "--cell"},
        {{"export", "p.kvw", "-o", "p.png", "--view"}, "rindo-cli export", "--view"},
        {suggest + QStringList{"--budget", "11"}, "rindo-cli suggest", "--budget"},
        {{"suggest", "p.kvw", "--at", "0,0", "--dir", "sideways"}, "rindo-cli suggest", "sideways"},
        {{"suggest", "p.kvw", "--dir", "down"}, "rindo-cli suggest", "--at"},
        {{"fill", "p.kvw", "--at", "X,Y", "--dir", "down", "-o", "f.kvw"}, "rindo-cli fill", "X,Y"},
        {{"fill", "p.kvw", "--at", "1", "--dir", "down", "-o", "f.kvw"}, "rindo-cli fill", "--at"},
        {{"fill", "p.kvw", "--at", "1,2,3", "--dir", "down", "-o", "f.kvw"}, "rindo-cli fill", "1,2,3"},
        {{"fill", "p.kvw", "--at", "0,50", "--dir", "down", "-o", "f.kvw"}, "rindo-cli fill", "0,50"},
        {{"fill", "p.kvw", "--at", "0,0", "--dir", "down"}, "rindo-cli fill", "--output"},
        {fill + QStringList{"--seed", "-1"}, "rindo-cli fill", "--seed"},
        {fill + QStringList{"--time-limit", "0"}, "rindo-cli fill", "--time-limit"},
        {fill + QStringList{"--order", "odd"}, "rindo-cli fill", "odd"},
        {fill + QStringList{"--min-len", "26"}, "rindo-cli fill", "--min-len"},
        {{"lexicon", "add", "0", "alma", "--difficulty", "10"}, "rindo-cli lexicon add", "--difficulty"},
        {{"lexicon", "remove", "0", "x", "0"}, "rindo-cli lexicon remove", "OFFSET"},
        {{"lexicon", "export", "0"}, "rindo-cli lexicon export", "--output"},
        {{"lexicon", "search", "A*", "--mode", "3"}, "rindo-cli lexicon search", "--mode"},
        {{"lexicon", "search", "A*", "--limit", "0"}, "rindo-cli lexicon search", "--limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        const std::string err = run.Err.toStdString();
        EXPECT_EQ(run.Err.count('\n'), 1) << err;
        EXPECT_TRUE(run.Err.startsWith(QByteArray(c.command) + ": ")) << err;
        EXPECT_TRUE(run.Err.contains(c.mention)) << err;
    }
}
