// rindo-cli's command line: help for every command, and arguments refused
// before any command runs.
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliRun.h"
#include "base/Version.h"

#include <gtest/gtest.h>

namespace {

// The data folder is empty, so a lexicon command that got past its arguments
// fails with 1, and no file named in the cases exists, so neither do the
// puzzle commands: status 2 says the arguments themselves were refused.
class CommandLine : public ::testing::Test {
protected:
    // The tool is started with the inherited environment, so every run in these tests sees the
    // empty temporary folder as its data folder.
    void SetUp() override { qputenv("RINDO_DATA", data_.path().toLocal8Bit()); }
    // Unset so that later tests do not inherit a folder that is about to be removed.
    void TearDown() override { qunsetenv("RINDO_DATA"); }

    // Created empty, and removed with its contents when the fixture is destroyed.
    QTemporaryDir data_;
};

// A line of the help that starts with the name of an option, argument or
// subcommand (an option's short name may come first, as in "-o,--output").
bool Lists(const QString& help, const QString& name)
{
    // Matches a line of leading blanks, an optional short option such as "-o,", the escaped name,
    // then a non-word character or line end. Because of the last part, "N" does not match a line
    // starting "NAME", while "--output" matches "  -o,--output FILE".
    const QRegularExpression line("^ +(-\\w,)?" + QRegularExpression::escape(name) + "(\\W|$)",
                                  QRegularExpression::MultilineOption);
    // With MultilineOption, ^ and $ match at every line of the help, not only at its ends.
    return line.match(help).hasMatch();
}

} // namespace

TEST_F(CommandLine, HelpOfEveryCommandListsWhatItTakes)
{
    struct Case {
        QStringList command;
        QStringList names;
    };
    // The first case has no command words and checks the top-level help.
    const Case cases[] = {
        {{}, {"--version", "lng", "lexicon", "fill", "suggest", "new", "info", "convert", "export"}},
        {{"lng"}, {"compile", "dump"}},
        {{"lng", "compile"}, {"SOURCE", "OUT"}},
        {{"lng", "dump"}, {"FILE"}},
        {{"lexicon"}, {"list", "create", "rename", "delete", "import", "thesaurus", "export", "reindex", "add", "remove", "search"}},
        {{"lexicon", "list"}, {"--help"}},
        {{"lexicon", "create"}, {"NAME"}},
        {{"lexicon", "rename"}, {"N", "NAME"}},
        {{"lexicon", "delete"}, {"N"}},
        {{"lexicon", "import"}, {"FILE", "--into", "--repair"}},
        {{"lexicon", "thesaurus"}, {"FILE"}},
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
        // --help goes after the command words, so each subcommand prints its own help.
        const CliRun run = Cli(c.command + QStringList{"--help"});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
        const QString help = QString::fromUtf8(run.Out);
        // For example, {"lexicon", "add"} gives "Usage: rindo-cli lexicon add".
        const QString usage = QStringList(QStringList{"Usage: rindo-cli"} + c.command).join(' ');
        EXPECT_TRUE(help.contains(usage)) << help.toStdString();
        for (const QString& name : c.names)
            EXPECT_TRUE(Lists(help, name)) << name.toStdString() << " missing from\n" << help.toStdString();
    }
}

TEST_F(CommandLine, VersionIsTheProjectVersionWhateverCommandIsMissing)
{
    // --version alone, with no subcommand, must still succeed.
    const CliRun run = Cli({"--version"});
    EXPECT_EQ(run.Status, 0);
    // A single line: the program name, a blank and the version.
    EXPECT_EQ(run.Out.toStdString(), std::string("rindo-cli ") + rindo::ProgramVersion() + "\n");
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
}

TEST_F(CommandLine, RefusesUnknownMissingAndBadArgumentsWithOneLine)
{
    // Complete commands apart from the file, so an appended option is the only fault in the cases
    // built from them.
    const QStringList fill = {"fill", "p.kvw", "--at", "0,0", "--dir", "down", "-o", "f.kvw"};
    const QStringList suggest = {"suggest", "p.kvw", "--at", "0,0", "--dir", "down"};
    // Status 2 in every case marks the arguments as refused. The last field is the prefix of the
    // error line: the program name followed by the command words.
    const Refusal cases[] = {
        {{}, 2, "subcommand", {}, "rindo-cli: "},
        {{"frobnicate"}, 2, "frobnicate", {}, "rindo-cli: "},
        {{"info", "p.kvw", "--frob"}, 2, "--frob", {}, "rindo-cli info: "},
        {{"lexicon", "list", "extra"}, 2, "extra", {}, "rindo-cli lexicon list: "},
        {{"lexicon"}, 2, "subcommand", {}, "rindo-cli lexicon: "},
        {{"lng", "compile", "a.txt"}, 2, "OUT", {}, "rindo-cli lng compile: "},
        {{"new", "x", "5", "-o", "p.kvw"}, 2, "x", {}, "rindo-cli new: "},
        {{"export", "p.kvw", "-o", "p.png", "--bpp", "5"}, 2, "--bpp", {}, "rindo-cli export: "},
        {{"export", "p.kvw", "-o", "p.png", "--cell", "big"}, 2, "--cell", {}, "rindo-cli export: "},
        {{"export", "p.kvw", "-o", "p.png", "--view"}, 2, "--view", {}, "rindo-cli export: "},
        {suggest + QStringList{"--budget", "11"}, 2, "--budget", {}, "rindo-cli suggest: "},
        {{"suggest", "p.kvw", "--at", "0,0", "--dir", "sideways"}, 2, "sideways", {}, "rindo-cli suggest: "},
        {{"suggest", "p.kvw", "--dir", "down"}, 2, "--at", {}, "rindo-cli suggest: "},
        {{"fill", "p.kvw", "--at", "X,Y", "--dir", "down", "-o", "f.kvw"}, 2, "X,Y", {}, "rindo-cli fill: "},
        {{"fill", "p.kvw", "--at", "1", "--dir", "down", "-o", "f.kvw"}, 2, "--at", {}, "rindo-cli fill: "},
        {{"fill", "p.kvw", "--at", "1,2,3", "--dir", "down", "-o", "f.kvw"}, 2, "1,2,3", {}, "rindo-cli fill: "},
        {{"fill", "p.kvw", "--at", "0,50", "--dir", "down", "-o", "f.kvw"}, 2, "0,50", {}, "rindo-cli fill: "},
        {{"fill", "p.kvw", "--at", "0,0", "--dir", "down"}, 2, "--output", {}, "rindo-cli fill: "},
        {fill + QStringList{"--seed", "-1"}, 2, "--seed", {}, "rindo-cli fill: "},
        {fill + QStringList{"--time-limit", "0"}, 2, "--time-limit", {}, "rindo-cli fill: "},
        {fill + QStringList{"--order", "odd"}, 2, "odd", {}, "rindo-cli fill: "},
        {fill + QStringList{"--min-len", "26"}, 2, "--min-len", {}, "rindo-cli fill: "},
        {{"lexicon", "add", "0", "alma", "--difficulty", "10"}, 2, "--difficulty", {}, "rindo-cli lexicon add: "},
        {{"lexicon", "remove", "0", "x", "0"}, 2, "OFFSET", {}, "rindo-cli lexicon remove: "},
        {{"lexicon", "export", "0"}, 2, "--output", {}, "rindo-cli lexicon export: "},
        {{"lexicon", "search", "A*", "--mode", "3"}, 2, "--mode", {}, "rindo-cli lexicon search: "},
        {{"lexicon", "search", "A*", "--limit", "0"}, 2, "--limit", {}, "rindo-cli lexicon search: "},
    };
    // Without a data folder argument, the RINDO_DATA set in SetUp applies.
    for (const Refusal& c : cases)
        ExpectRefused(c);
}
