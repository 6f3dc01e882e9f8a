// catalogue-check: reads a catalogue page the way the program reads it and
// tells its maintainer what users will see, before the page is published.

#include "catalogue/authoring/page_check.h"
#include "platform/core/gbk.h"
#include "playback/address_rule/player_address.h"
#include "tools/shared/command_line.h"
#include "tools/shared/own_version.h"
#include "tools/shared/read_input.h"
#include "tools/shared/rule_texts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

namespace {

constexpr int kClean = 0;
constexpr int kProblemsFound = 1;
constexpr int kUnreadable = 2;
static_assert(kUnreadable == kUsageError, "the manual page gives one status to both");

const char kUsage[] = R"(usage: catalogue-check [--json] <page>

Reads a catalogue page with the same searches as the program and reports what
its users will see: the version text, the categories with their numbers, each
category's titles paired with their addresses, and every problem with its line
and column, what it does to users, and how to fix it.

  <page>      a file, - for standard input, or an http:// or https:// address
  --json      print the same report as JSON
  --help      print this text
  --version   print the package's version and the version text pages are
              checked against

Exit status: 0 no problems, 1 problems found, 2 the page could not be read
(or the command line made no sense).
)";

QString shown(const catalogue::Text& text) { return platform::fromGbk(text); }

// An address line as the player will load it; a line it refuses as written.
QString shownAddress(const catalogue::Text& line)
{
    const std::optional<std::string> address = playback::playerAddressOfLine(line);
    return address ? QUrl(QString::fromStdString(*address)).toString() : shown(line);
}

QJsonArray shownAll(const std::vector<catalogue::Text>& texts, QString (*show)(const catalogue::Text&))
{
    QJsonArray array;
    for (const catalogue::Text& text : texts)
        array.append(show(text));
    return array;
}

QJsonObject asJson(const QString& source, const catalogue::check::Report& report)
{
    QJsonArray categories;
    for (const auto& category : report.categories)
        categories.append(QJsonObject{{"number", category.number},
                                      {"text", shown(category.text)},
                                      {"titles", shownAll(category.titles, shown)},
                                      {"addresses", shownAll(category.addresses, shownAddress)}});
    QJsonArray findings;
    for (const auto& finding : report.findings) {
        const RuleText text = describe(finding, shown(finding.subject));
        QJsonObject entry{
            {"rule", QString::fromLatin1(text.id)}, {"message", text.explanation}, {"fix", text.fix}};
        if (finding.at.line > 0) {
            entry.insert(QStringLiteral("line"), finding.at.line);
            entry.insert(QStringLiteral("column"), finding.at.column);
        }
        if (finding.category >= 0)
            entry.insert(QStringLiteral("category"), finding.category);
        findings.append(entry);
    }
    return {{"source", source},
            {"version", shown(report.version)},
            {"versionMatches", report.versionMatches},
            {"categories", categories},
            {"findings", findings}};
}

void printText(QTextStream& out, const QString& source, const catalogue::check::Report& report)
{
    out << "page: " << source << "\n";
    out << "version: \"" << shown(report.version) << "\" "
        << (report.versionMatches
                ? "(the program's own: it runs)"
                : QStringLiteral("(not %1: the program asks to update and ends)").arg(ownVersion()))
        << "\n";
    out << "categories: " << report.categories.size() << "\n";
    for (const auto& category : report.categories) {
        out << "  " << category.number << "  " << shown(category.text) << "  (" << category.titles.size()
            << " titles, " << category.addresses.size() << " addresses)\n";
        for (size_t n = 0; n < std::max(category.titles.size(), category.addresses.size()); ++n) {
            const QString title =
                n < category.titles.size() ? shown(category.titles[n]) : QStringLiteral("-");
            const QString address = n < category.addresses.size() ? shownAddress(category.addresses[n])
                                                                  : QStringLiteral("(no address)");
            out << "      " << n + 1 << ". " << title << "  ->  " << address << "\n";
        }
    }
    if (report.findings.empty()) {
        out << "no problems found\n";
        return;
    }
    out << "problems: " << report.findings.size() << "\n";
    for (const auto& finding : report.findings) {
        const RuleText text = describe(finding, shown(finding.subject));
        out << "  ";
        if (finding.at.line > 0)
            out << "line " << finding.at.line << ", column " << finding.at.column << ": ";
        out << "[" << text.id << "] " << text.explanation << "\n      fix: " << text.fix << "\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString usage = QString::fromUtf8(kUsage);
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOption(json);
    if (const std::optional<int> ended = parseToolArguments(parser, application.arguments(), usage))
        return *ended;
    if (parser.positionalArguments().size() != 1)
        return usageError(usage);
    const QString source = parser.positionalArguments().first();
    const Input page = readInput(source);
    if (!page.bytes) {
        QTextStream(stderr) << "catalogue-check: " << page.failure << "\n";
        return kUnreadable;
    }
    const auto report = catalogue::check::checkPage(*page.bytes, playback::playerLoadsLine);
    QTextStream out(stdout);
    if (parser.isSet(json))
        out << QJsonDocument(asJson(source, report)).toJson();
    else
        printText(out, source, report);
    return report.findings.empty() ? kClean : kProblemsFound;
}
