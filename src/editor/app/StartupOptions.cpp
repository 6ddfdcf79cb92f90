/*
 * Reads the editor's command line with a QCommandLineParser that a small struct sets up with every
 * option. Each call builds a fresh one, so option descriptions are translated with whatever
 * translations are installed at that moment.
 */
#include "editor/app/StartupOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

namespace rindo {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("StartupOptions", text); }

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, Tr("Show this help and exit.")};
    QCommandLineOption noSplash{QStringLiteral("no-splash"), Tr("Start without the splash screen.")};
    QCommandLineOption version{QStringLiteral("version"), Tr("Show the version and exit.")};
    QCommandLineOption recover{QStringLiteral("recover"),
                               Tr("Open the recovery copy ID that a run which did not end cleanly left."),
                               QStringLiteral("ID")};

    Parser()
    {
        parser.setApplicationDescription(Tr("Crossword-puzzle editor."));
        parser.addOption(help);
        parser.addOption(noSplash);
        parser.addOption(version);
        parser.addOption(recover);
        parser.addPositionalArgument(QStringLiteral("file"), Tr("A puzzle (.kvw) or style (.kvs) file to open."),
                                     QStringLiteral("[file]"));
    }
};

} // namespace

TStartupOptions ParseStartupOptions(const QStringList& arguments)
{
    Parser p;
    p.parser.parse(arguments); // an unknown option is ignored, not refused
    TStartupOptions options;
    // help and version are only recorded here; acting on them is left to the caller.
    options.splash = !p.parser.isSet(p.noSplash);
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    // The value is empty when --recover is absent, and the caller then offers all copies.
    options.recover = p.parser.value(p.recover).toStdString();
    for (const QString& argument : p.parser.positionalArguments())
        options.arguments.push_back(QFile::encodeName(argument).toStdString());
    return options;
}

TStartupOptions ParseStartupOptions(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return ParseStartupOptions(arguments);
}

QString StartupHelpText() { return Parser().parser.helpText(); }

} // namespace rindo
