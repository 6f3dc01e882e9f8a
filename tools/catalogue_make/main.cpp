// catalogue-make: writes the catalogue page from a plain source that a
// maintainer edits, in a layout that the program reads exactly as the source
// says, or refuses and says where and why; and writes a source from a page.

#include "catalogue/authoring/page_maker.h"
#include "page_import.h"
#include "platform/core/gbk.h"
#include "playback/address_rule/player_address.h"
#include "refusal_texts.h"
#include "tools/shared/command_line.h"
#include "tools/shared/file_failure.h"
#include "tools/shared/own_version.h"
#include "tools/shared/read_input.h"
#include "tools/shared/rule_texts.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace {

constexpr int kWritten = 0;
constexpr int kRefused = 1;
constexpr int kUnreadable = 2;
constexpr int kProofFailed = 3;
static_assert(kUnreadable == kUsageError, "the manual page gives one status to both");

const char kUsage[] = R"(usage: catalogue-make [--template FILE] [--keep-digits] [-o PAGE] SOURCE
       catalogue-make --from-page PAGE [-o SOURCE]

Writes the GBK catalogue page for a UTF-8 source, in a layout that the
program's own searches read exactly as the source says. Before anything is
written, the page is read back as the program reads it and checked: a source
that cannot be written right is refused with the line, column and a fix of
every fault, and nothing is written.

  SOURCE         the source file, or - for standard input
  -o FILE        where to write (default: standard output)
  --template F   UTF-8 text around the blocks, such as the page's HTML, with
                 {{version}}, {{categories}}, {{titles}} and {{addresses}}
                 each once where that block goes (default: the four blocks)
  --keep-digits  refuse digits in titles instead of writing them full-width
  --from-page P  write the source of an existing page (a file, - or an
                 http:// or https:// address) as the program reads it; the
                 checker's findings become comments
  --help         print this text
  --version      print the package's version and the version text pages are
                 checked against

The source, in short:

  # comments and blank lines are ignored
  version %1

  [Basics]
  Getting started -> http://v.example/1
  Menus and dialogs -> http://v.example/2

Exit status: 0 written, 1 refused (nothing written), 2 an input could not be
read or the output not written (or the command line made no sense), 3 the
written page did not read back as its source: a fault of catalogue-make, to be
reported (nothing written).
)";

QString usage() { return QString::fromUtf8(kUsage).arg(ownVersion()); }

struct Arguments
{
    QString source;
    QString output;
    QString templateFile;
    std::optional<QString> fromPage;
    bool keepDigits = false;
};

// catalogue-make's own options; --help and --version are every tool's.
struct Options
{
    QCommandLineOption output{QStringLiteral("o"), {}, QStringLiteral("FILE")};
    QCommandLineOption pageTemplate{QStringLiteral("template"), {}, QStringLiteral("FILE")};
    QCommandLineOption fromPage{QStringLiteral("from-page"), {}, QStringLiteral("PAGE")};
    QCommandLineOption keepDigits{QStringLiteral("keep-digits")};
};

// The options given, where they make sense together.
std::optional<Arguments> argumentsOf(const QCommandLineParser& parser, const Options& options)
{
    const QStringList sources = parser.positionalArguments();
    const bool importing = parser.isSet(options.fromPage);
    if (importing ? !sources.isEmpty() : sources.size() != 1)
        return std::nullopt;
    if (importing && (parser.isSet(options.keepDigits) || parser.isSet(options.pageTemplate)))
        return std::nullopt;
    Arguments arguments;
    arguments.output = parser.value(options.output);
    arguments.templateFile = parser.value(options.pageTemplate);
    arguments.keepDigits = parser.isSet(options.keepDigits);
    if (importing)
        arguments.fromPage = parser.value(options.fromPage);
    else
        arguments.source = sources.first();
    return arguments;
}

// Everything or nothing: a page half written is worse than none. Returns why
// nothing was written, if so.
std::optional<QString> writeOutput(const QString& name, const std::string& bytes)
{
    if (name.isEmpty()) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0)
            return std::nullopt;
        return QStringLiteral("cannot write standard output: %1").arg(qt_error_string(errno));
    }
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit())
        return std::nullopt;
    return QStringLiteral("cannot write %1: %2").arg(name, fileFailure(file, name));
}

std::string gbkOf(char32_t character) { return platform::toGbk(QString::fromUcs4(&character, 1)); }

QString proofFailureText(const catalogue::make::ProofFailure& failure)
{
    using Kind = catalogue::make::ProofFailure::Kind;
    const QString category = QString::number(failure.category);
    switch (failure.kind) {
    case Kind::Version:
        return QStringLiteral("the version text reads differently");
    case Kind::CategoryCount:
        return QStringLiteral("the number of categories differs");
    case Kind::CategoryText:
        return QStringLiteral("category %1's text reads differently").arg(category);
    case Kind::Titles:
        return QStringLiteral("category %1's titles read differently").arg(category);
    case Kind::Addresses:
        return QStringLiteral("category %1's addresses read differently").arg(category);
    case Kind::Finding:
        return QStringLiteral("the checker finds [%1] at page line %2, column %3")
            .arg(QString::fromLatin1(
                describe(*failure.finding, platform::fromGbk(failure.finding->subject)).id))
            .arg(failure.finding->at.line)
            .arg(failure.finding->at.column);
    }
    return {};
}

int failed(const QString& why, QTextStream& err)
{
    err << "catalogue-make: " << why << "\n";
    return kUnreadable;
}

int importPage(const Arguments& arguments, QTextStream& err)
{
    const Input page = readInput(*arguments.fromPage);
    if (!page.bytes)
        return failed(page.failure, err);
    const auto report = catalogue::check::checkPage(*page.bytes, playback::playerLoadsLine);
    if (const std::optional<QString> notWritten = writeOutput(arguments.output, sourceOfPage(report)))
        return failed(*notWritten, err);
    if (!report.findings.empty())
        err << "catalogue-make: " << report.findings.size()
            << " problems of the page are written into the source as comments\n";
    return kWritten;
}

int makePage(const Arguments& arguments, QTextStream& err)
{
    const Input source = readInput(arguments.source);
    if (!source.bytes)
        return failed(source.failure, err);
    Input pageTemplate;
    if (!arguments.templateFile.isEmpty()) {
        pageTemplate = readInput(arguments.templateFile);
        if (!pageTemplate.bytes)
            return failed(pageTemplate.failure, err);
    }
    catalogue::make::Inputs inputs{
        *source.bytes, pageTemplate.bytes, gbkOf, playback::playerLoadsLine, {arguments.keepDigits}};
    const catalogue::make::Outcome outcome = catalogue::make::makePage(inputs);
    using Result = catalogue::make::Outcome::Result;
    if (outcome.result == Result::Refused) {
        for (const catalogue::make::Refusal& refusal : outcome.refusals) {
            const bool inTemplate = refusal.at.document == catalogue::Document::Template;
            const RefusalText text = describe(refusal);
            err << (inTemplate ? arguments.templateFile : arguments.source) << ":" << refusal.at.line << ":"
                << refusal.at.column << ": [" << text.id << "] " << text.explanation
                << "\n    fix: " << text.fix << "\n";
        }
        err << "catalogue-make: " << outcome.refusals.size() << " faults; nothing written\n";
        return kRefused;
    }
    if (outcome.result == Result::ProofFailed) {
        err << "catalogue-make: the page made from " << arguments.source
            << " does not read back as its source: " << proofFailureText(*outcome.proofFailure)
            << ". This is a fault of catalogue-make; nothing was written. Please report it with the "
               "source.\n";
        return kProofFailed;
    }
    if (const std::optional<QString> notWritten = writeOutput(arguments.output, outcome.page))
        return failed(*notWritten, err);
    if (!outcome.versionIsOwn)
        err << QStringLiteral("catalogue-make: note: the version text is not %1: every copy of %1 will offer "
                              "the update and end\n")
                   .arg(ownVersion());
    return kWritten;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const Options options;
    parser.addOptions({options.output, options.pageTemplate, options.fromPage, options.keepDigits});
    if (const std::optional<int> ended = parseToolArguments(parser, application.arguments(), usage()))
        return *ended;
    const std::optional<Arguments> arguments = argumentsOf(parser, options);
    if (!arguments)
        return usageError(usage());
    QTextStream err(stderr);
    return arguments->fromPage ? importPage(*arguments, err) : makePage(*arguments, err);
}
