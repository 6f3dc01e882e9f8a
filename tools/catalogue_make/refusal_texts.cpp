#include "refusal_texts.h"
#include "tools/shared/own_version.h"

#include "platform/core/gbk.h"

#include <QList>

using catalogue::make::Fault;
using catalogue::make::Refusal;

QString markerName(std::string_view marker)
{
    if (!marker.empty() && marker.find_first_not_of('+') == std::string_view::npos)
        return QStringLiteral("%1 plus signs").arg(marker.size());
    if (!marker.empty() && marker.find_first_not_of('=') == std::string_view::npos)
        return QStringLiteral("%1 equals signs").arg(marker.size());
    return platform::fromGbk(marker);
}

namespace {

QString codePoint(const QString& character)
{
    return QStringLiteral("U+%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

RefusalText describe(const Refusal& refusal)
{
    const QString subject = QString::fromStdString(refusal.subject);
    const QString otherLine = QString::number(refusal.other.line);
    switch (refusal.fault) {
    case Fault::NotUtf8:
        return {"not-utf8", QStringLiteral("these bytes are not UTF-8 text"),
                QStringLiteral("save the file as UTF-8")};
    case Fault::VersionMissing:
        return {"version-missing", QStringLiteral("there is no version line before the first category"),
                QStringLiteral("write the line: version %1").arg(ownVersion())};
    case Fault::VersionTwice:
        return {"version-twice", QStringLiteral("a second version line"),
                QStringLiteral("keep one version line")};
    case Fault::LineBeforeCategory:
        return {
            "line-before-category",
            QStringLiteral("this line stands before the first [category] and is not the version line"),
            QStringLiteral("open a category with a [name] line first, or start the line with # to make it "
                           "a comment")};
    case Fault::TitleWithoutArrow:
        return {"title-without-address", QStringLiteral("this title line has no \" -> \" before an address"),
                QStringLiteral("write the title, then -> between blanks, then its address")};
    case Fault::PlaceholderMissing:
        return {"placeholder-missing",
                QStringLiteral("the template has no %1: the page would lack that block").arg(subject),
                QStringLiteral("put %1 where that block belongs").arg(subject)};
    case Fault::PlaceholderTwice:
        return {"placeholder-twice", QStringLiteral("%1 stands a second time here").arg(subject),
                QStringLiteral("keep exactly one %1").arg(subject)};
    case Fault::NulCharacter:
        return {"nul-character", QStringLiteral("a NUL character ends the page for the program"),
                QStringLiteral("remove it")};
    case Fault::NoGbkCode:
        return {"not-gbk",
                QStringLiteral("“%1” (%2) has no GBK code that the program reads as one character; the bytes "
                               "written for it would be read as other characters, digits among them")
                    .arg(subject, codePoint(subject)),
                QStringLiteral("replace it with a character that GBK holds")};
    case Fault::DigitInTitle:
        return {
            "digit-in-title",
            QStringLiteral("the digit %1 in a title would be taken for a category number").arg(subject),
            QStringLiteral("write it full-width (０ to ９), or leave out --keep-digits to have that done")};
    case Fault::VersionForm:
        return {"version-form",
                QStringLiteral("the version text “%1” is not digits separated by dots, the form of the "
                               "program's own %2")
                    .arg(subject, ownVersion()),
                QStringLiteral("write the version without blanks, quotes or other characters: version %1")
                    .arg(ownVersion())};
    case Fault::HoldsMarker:
        return {"holds-marker",
                QStringLiteral("the text holds %1, which the program reads as a block's marker")
                    .arg(markerName(refusal.marker)),
                QStringLiteral("reword the text without it")};
    case Fault::EmptyCategoryText:
        return {"empty-category", QStringLiteral("an empty category text shows as an empty tree item"),
                QStringLiteral("give the category a name between the brackets")};
    case Fault::CategoryWithoutTitles:
        return {
            "category-without-titles",
            QStringLiteral("category “%1” has no titles: users would select it and see nothing").arg(subject),
            QStringLiteral("add its titles, or remove the category")};
    case Fault::EmptyTitle:
        return {"empty-title", QStringLiteral("an empty title shows as an empty row"),
                QStringLiteral("write the title before ->")};
    case Fault::EmptyAddress:
        return {"empty-address", QStringLiteral("a title without an address plays nothing"),
                QStringLiteral("write the video's address after ->")};
    case Fault::UnplayableAddress:
        return {"unplayable-address", QStringLiteral("the player refuses to load “%1”").arg(subject),
                QStringLiteral("write the video's full http:// or https:// address")};
    case Fault::DuplicateCategory:
        return {"duplicate-category",
                QStringLiteral("category “%1” has the same text as the category on line %2: both would "
                               "play the first one's videos")
                    .arg(subject, otherLine),
                QStringLiteral("give every category a text of its own")};
    case Fault::MarkerOutOfPlace:
        return {"marker-out-of-place",
                QStringLiteral("%1 would first stand here, before the page's own, and open or close a block "
                               "in the wrong place")
                    .arg(markerName(refusal.marker)),
                QStringLiteral("keep plus signs, equals signs and the markers' texts away from the "
                               "placeholders")};
    case Fault::CategoryTextOpensEarly:
        return {"category-text-inside",
                QStringLiteral("the text of category “%1” (line %2) would first stand here, inside another "
                               "text or an address that no order of the sections can put after it: its "
                               "titles would play other videos")
                    .arg(subject, otherLine),
                QStringLiteral("rename the category, or change the text that holds it")};
    case Fault::CategoryTextClosesEarly:
        return {"category-text-in-own-addresses",
                QStringLiteral("the text of category “%1” (line %2) stands again here, inside its own "
                               "addresses: its address section would end early")
                    .arg(subject, otherLine),
                QStringLiteral("rename the category so that none of its addresses holds it")};
    }
    return {"unknown", {}, {}};
}
