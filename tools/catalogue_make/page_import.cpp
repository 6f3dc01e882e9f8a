#include "page_import.h"

#include "catalogue/authoring/page_source.h"
#include "platform/core/gbk.h"
#include "tools/shared/rule_texts.h"

namespace {

std::string utf8(const catalogue::Text& gbk) { return platform::fromGbk(gbk).toStdString(); }

std::vector<std::string> notesOf(const catalogue::check::Finding& finding)
{
    const RuleText text = describe(finding, platform::fromGbk(finding.subject));
    QString where;
    if (finding.at.line > 0)
        where = QStringLiteral("page line %1, column %2: ").arg(finding.at.line).arg(finding.at.column);
    return {
        QStringLiteral("%1[%2] %3").arg(where, QString::fromLatin1(text.id), text.explanation).toStdString(),
        QStringLiteral("  fix: %1").arg(text.fix).toStdString()};
}

} // namespace

std::string sourceOfPage(const catalogue::check::Report& report)
{
    using catalogue::source::Field;
    catalogue::source::Source source;
    source.notes.push_back("Catalogue source for catalogue-make: one [category] line, then one "
                           "\"title -> address\" line per title.");
    source.version = Field{utf8(report.version), {}};
    source.hasVersion = true;
    for (const auto& read : report.categories) {
        catalogue::source::Category category;
        category.text = Field{utf8(read.text), {}};
        for (size_t n = 0; n < read.titles.size(); ++n) {
            const std::string address = n < read.addresses.size() ? utf8(read.addresses[n]) : std::string();
            category.titles.push_back({Field{utf8(read.titles[n]), {}}, Field{address, {}}});
        }
        for (size_t n = read.titles.size(); n < read.addresses.size(); ++n)
            category.notes.push_back("address " + std::to_string(n + 1) +
                                     " has no title: " + utf8(read.addresses[n]));
        source.categories.push_back(std::move(category));
    }
    for (const auto& finding : report.findings) {
        const bool ofCategory = finding.category >= 0 && size_t(finding.category) < source.categories.size();
        auto& notes = ofCategory ? source.categories[size_t(finding.category)].notes : source.notes;
        for (std::string& note : notesOf(finding))
            notes.push_back(std::move(note));
    }
    return catalogue::source::writeSource(source);
}
