/*
 * Settles the command lines that end a run before any work. parseToolArguments adds its two
 * options to the caller's, parses, and returns a status to exit with or nullopt to carry on. Help
 * that was asked for goes to standard output with status 0; a parse error goes through usageError
 * to standard error.
 */
#include "command_line.h"

#include "tools/shared/own_version.h"

#include <QCoreApplication>
#include <QTextStream>

std::optional<int> parseToolArguments(QCommandLineParser& parser, const QStringList& arguments,
                                      const QString& usage)
{
    // Our own usage texts answer --help: Qt's generated one would list the
    // options without the exit statuses and examples.
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // parse() only reports a failure, whereas process() would print its own message and exit.
    if (!parser.parse(arguments))
        return usageError(usage, parser.errorText());
    if (parser.isSet(help)) {
        QTextStream(stdout) << usage;
        return 0;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << QCoreApplication::applicationName() << " (" << TOVELIN_PACKAGE << ") "
                            << TOVELIN_VERSION << "\nchecks pages against the program's version text "
                            << ownVersion() << "\n";
        return 0;
    }
    return std::nullopt;
}

int usageError(const QString& usage, const QString& why)
{
    QTextStream err(stderr);
    if (!why.isEmpty())
        err << QCoreApplication::applicationName() << ": " << why << "\n\n";
    err << usage;
    return kUsageError;
}
