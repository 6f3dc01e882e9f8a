/*
 * Compares what the page checker reads from a written page with the GBK source and returns the
 * first difference. The version comes first, then the checker's findings, then the number of
 * categories, then each category's text, titles and addresses.
 */
#include "catalogue/authoring/page_proof.h"

#include "catalogue/reader/catalogue_page.h"

namespace catalogue::make {

std::optional<ProofFailure> provePage(std::string_view page, const source::Source& gbk,
                                      const check::AddressCheck& playable)
{
    using Kind = ProofFailure::Kind;
    const check::Report report = check::checkPage(page, playable);
    if (report.version != gbk.version.text)
        return ProofFailure{Kind::Version, -1, {}};
    for (const check::Finding& finding : report.findings) {
        // When the source carries the program's own version, even a VersionMismatch fails the
        // proof.
        const bool newVersion =
            finding.rule == check::Rule::VersionMismatch && gbk.version.text != page::kOwnVersion;
        if (!newVersion)
            return ProofFailure{Kind::Finding, finding.category, finding};
    }
    // Equal counts make the index into report.categories valid in the loop below.
    if (report.categories.size() != gbk.categories.size())
        return ProofFailure{Kind::CategoryCount, -1, {}};
    for (size_t i = 0; i < gbk.categories.size(); ++i) {
        const source::Category& expected = gbk.categories[i];
        const check::Category& read = report.categories[i];
        const auto number = int32_t(i);
        if (read.text != expected.text.text)
            return ProofFailure{Kind::CategoryText, number, {}};
        // Each source title carries one address, so both lists must match the title count before
        // they are indexed. With 3 titles expected and 3 titles but 2 addresses read, the failure
        // is Addresses; if both counts are off, it is Titles.
        if (read.titles.size() != expected.titles.size() || read.addresses.size() != expected.titles.size())
            return ProofFailure{
                read.titles.size() != expected.titles.size() ? Kind::Titles : Kind::Addresses, number, {}};
        for (size_t n = 0; n < expected.titles.size(); ++n) {
            if (read.titles[n] != expected.titles[n].title.text)
                return ProofFailure{Kind::Titles, number, {}};
            if (read.addresses[n] != expected.titles[n].address.text)
                return ProofFailure{Kind::Addresses, number, {}};
        }
    }
    return std::nullopt;
}

} // namespace catalogue::make
