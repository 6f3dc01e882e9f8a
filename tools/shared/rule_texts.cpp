/*
 * Turns one finding of the page check into a RuleText. describe switches on the finding's rule;
 * the finding supplies category numbers, counts and line numbers, subject the page text to quote,
 * and ownVersion the version text to expect, and these fill the numbered places in the sentences.
 * The page itself is not looked at, so the caller must pass the subject that belongs to the
 * finding.
 */
#include "rule_texts.h"
#include "tools/shared/own_version.h"

using catalogue::check::Finding;
using catalogue::check::Rule;

// subject differs by rule: the version text found, a category's text or an address. Rules that
// quote nothing ignore it. The id in each result points at a string literal, so it stays valid for
// the whole run.
RuleText describe(const Finding& finding, const QString& subject)
{
    // Made into strings here so that they can go into one arg call together with subject. Filling
    // the places together matters: a subject that itself holds %3 is quoted as it stands, while a
    // further arg call would replace it.
    const QString category = QString::number(finding.category);
    const QString otherCategory = QString::number(finding.otherCategory);
    switch (finding.rule) {
    case Rule::NulByte:
        return {"nul-byte", QStringLiteral("the page holds a NUL byte; the program reads nothing after it"),
                QStringLiteral("remove the NUL byte")};
    case Rule::InvalidGbk:
        return {"invalid-gbk", QStringLiteral("these bytes form no GBK character; users see \uFFFD"),
                QStringLiteral("save the page as GBK text")};
    case Rule::VersionMissing:
        return {"version-missing",
                QStringLiteral(
                    "no version text 现在的版本…了: every user is asked to update and the program ends"),
                QStringLiteral("write 现在的版本%1了").arg(ownVersion())};
    case Rule::VersionMismatch:
        return {"version-mismatch",
                QStringLiteral("the version text is “%1”, not “%2”: every copy of %2 asks to update and ends")
                    .arg(subject, ownVersion()),
                QStringLiteral("write exactly 现在的版本%1了, with no spaces or line breaks inside")
                    .arg(ownVersion())};
    // The same marker opens and closes this block, unlike titles and addresses, whose two markers
    // differ in length.
    case Rule::CategoriesMissing:
        return {"categories-missing",
                QStringLiteral("the categories block 取教程目录…取教程目录 is missing or never closed"),
                QStringLiteral("put 取教程目录 right before the first category and right after the last")};
    case Rule::EmptyCategory:
        return {
            "empty-category",
            QStringLiteral("category %1 is an empty line: the tree shows an empty item").arg(category),
            QStringLiteral(
                "remove the empty line; no line break right after the opening or before the closing marker")};
    // Category text is what finds a section in the addresses block, so two equal texts lead to the
    // same addresses. When category 4 repeats category 2, %3 becomes 2 in both places.
    case Rule::DuplicateCategory:
        return {
            "duplicate-category",
            QStringLiteral("category %1 has the same text “%2” as category %3: it plays category %3's videos")
                .arg(category, subject, otherCategory),
            QStringLiteral("give every category a text of its own")};
    case Rule::TitlesBlockMissing:
        return {"titles-block-missing",
                QStringLiteral("the titles block (21 plus signs … 13 plus signs) is missing or never closed: "
                               "no category lists its titles"),
                QStringLiteral("open the block with 21 plus signs and close it with 13")};
    // The first 21 signs open the block. A run of 25 leaves 4 in it; a run of 34 leaves 13, a
    // complete closing marker.
    case Rule::TitlesOpeningTooLong:
        return {"titles-opening-too-long",
                QStringLiteral(
                    "the titles block opens with more than 21 plus signs: the extra ones belong to the "
                    "block, and 13 of them close it at once"),
                QStringLiteral("open the block with exactly 21 plus signs")};
    case Rule::TitlesClosedEarly:
        return {"titles-closed-early",
                QStringLiteral(
                    "13 plus signs here close the titles block; what stands before the next run (line %1) "
                    "is lost")
                    .arg(finding.nextClosingLine),
                QStringLiteral("keep runs of 13 or more plus signs out of the titles")};
    case Rule::AddressesBlockMissing:
        return {"addresses-block-missing",
                QStringLiteral(
                    "the addresses block (16 equals signs … 22 equals signs) is missing or never closed: "
                    "no title plays its video"),
                QStringLiteral("open the block with 16 equals signs and close it with 22")};
    case Rule::AddressesOpeningTooLong:
        return {"addresses-opening-too-long",
                QStringLiteral(
                    "the addresses block opens with more than 16 equals signs: the extra ones belong to "
                    "the block"),
                QStringLiteral("open the block with exactly 16 equals signs")};
    case Rule::AddressesClosedEarly:
        return {
            "addresses-closed-early",
            QStringLiteral("22 equals signs here close the addresses block; what stands before the next run "
                           "(line %1) is lost")
                .arg(finding.nextClosingLine),
            QStringLiteral("keep runs of 22 or more equals signs out of the addresses")};
    // A section is framed by its own number on both sides, so %1 appears twice in the fix: for
    // category 3 it reads "3, its titles one a line, 3".
    case Rule::NumberAbsent:
        return {"number-absent",
                QStringLiteral(
                    "category %1 (“%2”) has no titles section: selecting it keeps the titles shown before")
                    .arg(category, subject),
                QStringLiteral("add the section: %1, its titles one a line, %1").arg(category)};
    case Rule::NumberOnlyOnce:
        return {
            "number-only-once",
            QStringLiteral("category %1's number stands only once in the titles block: selecting it shows an "
                           "empty list")
                .arg(category),
            QStringLiteral("close the section with %1 right after its last title").arg(category)};
    // The first occurrence of the number counts. If the section of category 10 came before that of
    // category 1, the 1 in 10 would be found first; ascending order puts 1 ahead of it.
    case Rule::NumberCaptured:
        return {
            "number-captured",
            QStringLiteral("category %1's number first stands here, inside category %3's titles or number: "
                           "selecting “%2” shows the wrong titles")
                .arg(category, subject, otherCategory),
            QStringLiteral("write the sections in ascending order and keep digits out of titles")};
    // Differs from the case above in where the early number stands: there it is inside another
    // section, here in front of one, so the stretch up to the number's next occurrence swallows
    // that section.
    case Rule::TitlesHoldAnother:
        return {"titles-hold-another",
                QStringLiteral("category %1's number first stands here, before category %3's section, which "
                               "its titles take in whole: selecting “%2” shows the wrong titles")
                    .arg(category, subject, otherCategory),
                QStringLiteral("keep the number %1 out of everything before its own section").arg(category)};
    case Rule::CategoryTextAbsent:
        return {"category-text-absent",
                QStringLiteral(
                    "“%1” does not stand in the addresses block: its titles play addresses cut from the "
                    "wrong place")
                    .arg(subject),
                QStringLiteral("add the section: %1, its addresses one a line, %1").arg(subject)};
    case Rule::CategoryTextOnlyOnce:
        return {"category-text-only-once",
                QStringLiteral("“%1” stands only once in the addresses block: its titles play nothing")
                    .arg(subject),
                QStringLiteral("close the section with “%1” right after its last address").arg(subject)};
    // Sections here are found by category text, not number, so ascending order does not help. If
    // one text is part of another, such as Draw in Drawing, its own section has to come first, or
    // it needs another name.
    case Rule::CategoryTextCaptured:
        return {"category-text-captured",
                QStringLiteral("“%1” first stands here, inside category %2's addresses or text: its titles "
                               "play the wrong videos")
                    .arg(subject, otherCategory),
                QStringLiteral("move this category's section before the text it stands in, or rename it")};
    case Rule::AddressesHoldAnother:
        return {
            "addresses-hold-another",
            QStringLiteral("“%1” first stands here, before category %2's section, which its addresses take "
                           "in whole: its titles play the wrong videos")
                .arg(subject, otherCategory),
            QStringLiteral("keep “%1” out of everything before its own section").arg(subject)};
    // A line break between the number and the title next to it is enough to cause this, which is
    // why the fix puts them directly together.
    case Rule::EmptyTitle:
        return {"empty-title",
                QStringLiteral("an empty line in category %1's titles becomes an empty row").arg(category),
                QStringLiteral("remove the empty line; the first title follows the number directly, and the "
                               "closing number follows the last title")};
    case Rule::EmptyAddress:
        return {
            "empty-address",
            QStringLiteral("an empty line in category %1's addresses: its title plays nothing").arg(category),
            QStringLiteral("remove the empty line; the first address follows the category text directly, and "
                           "the closing text follows the last address")};
    // Line n of the titles goes with line n of the addresses, so one left out in the middle shifts
    // every later pair, not just its own.
    case Rule::CountMismatch:
        return {"count-mismatch",
                QStringLiteral(
                    "category %1 (“%2”) has %3 titles and %4 addresses: titles and addresses pair by line")
                    .arg(category, subject, QString::number(finding.titleCount),
                         QString::number(finding.addressCount)),
                QStringLiteral("give every title exactly one address, in the same order")};
    case Rule::UnplayableAddress:
        return {
            "unplayable-address",
            QStringLiteral("“%1” is no http or https address: the player refuses to load it").arg(subject),
            QStringLiteral("use an http or https address")};
    }
    // Reached only by a rule without a case. The switch has no default, so compilers that warn
    // about unhandled enumerators can point out a new Rule that lacks its text here.
    return {"unknown", {}, {}};
}
