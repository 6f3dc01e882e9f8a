/*
 * Turns a name into the bytes behind it or a sentence saying why there are none. readInput picks
 * the source by the name's form: a web address goes through platform::readWebPage, whose failures
 * reasonOf puts into words, a lone dash means standard input, and the rest is opened as a file.
 * Each failure is worded by cannotRead, so a result carries either bytes or a failure text. The
 * limits bound the web read alone; files and standard input are read to their end.
 */
#include "read_input.h"

#include "catalogue/reader/page_read_limits.h"
#include "tools/shared/file_failure.h"

#include <QFile>
#include <QLocale>

namespace {

using Kind = platform::HttpReadFailure::Kind;

// Divides as floating point to keep fractions: 1500 ms gives "1.5", 2000 ms gives "2".
QString seconds(std::chrono::milliseconds duration) { return QString::number(duration.count() / 1000.0); }

// Why a web read failed, naming the bound that ended it: the user can then
// tell a slow server from a wrong address.
QString reasonOf(const platform::HttpReadFailure& failure, const QUrl& asked,
                 const platform::HttpReadLimits& limits)
{
    // After a redirect the failing address is not the one the user gave.
    const QString at =
        failure.address == asked ? QString() : QStringLiteral(" at ") + failure.address.toString();
    switch (failure.kind) {
    case Kind::NotWebAddress:
        return failure.address == asked
                   ? QStringLiteral("not an http or https address")
                   : QStringLiteral("redirected to %1, which is not an http or https address")
                         .arg(failure.address.toString());
    case Kind::TooManyRedirects:
        return QStringLiteral("more than %1 redirects").arg(limits.maxRedirects);
    case Kind::Network:
        return failure.networkError + at;
    case Kind::Status:
        return QStringLiteral("the server answered %1 %2").arg(failure.status).arg(failure.reasonPhrase) + at;
    case Kind::Silence:
        return QStringLiteral("the server sent nothing for %1 s").arg(seconds(limits.silence)) + at;
    case Kind::Deadline:
        return QStringLiteral("not read completely within %1 s").arg(seconds(limits.whole)) + at;
    case Kind::TooLarge:
        // The C locale keeps the wording the same on every desktop; 1048576 bytes reads "1 MiB".
        return QStringLiteral("larger than %1")
                   .arg(QLocale::c().formattedDataSize(limits.maxBodyBytes, 0, QLocale::DataSizeIecFormat)) +
               at;
    }
    return {};
}

QString cannotRead(const QString& name, const QString& why)
{
    // One arg call fills both places in a single pass, so a name that itself contains "%2" stays
    // as typed.
    return QStringLiteral("cannot read %1: %2").arg(name, why);
}

} // namespace

platform::HttpReadLimits catalogueReadLimits()
{
    const catalogue::PageReadLimits limits;
    // Filled by position: the order must match the fields of HttpReadLimits.
    return {limits.silence, limits.whole, qint64(limits.maxBodyBytes), limits.maxRedirects};
}

Input readInput(const QString& name, const platform::HttpReadLimits& limits)
{
    if (name.startsWith(u"http://") || name.startsWith(u"https://")) {
        const QUrl address(name);
        platform::HttpReadResult page = platform::readWebPage(address, limits);
        // Tests for a missing body, not an empty one: an empty page is a successful read.
        if (!page.body)
            return {std::nullopt, cannotRead(name, reasonOf(page.failure, address, limits))};
        return {std::move(page.body), {}};
    }
    QFile file;
    const bool standardInput = name == u"-";
    // The comma expression sets the file name before open needs it.
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                      : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    const QString shownName = standardInput ? QStringLiteral("standard input") : name;
    if (!opened)
        return {std::nullopt,
                cannotRead(shownName, standardInput ? file.errorString() : fileFailure(file, name))};
    const QByteArray bytes = file.readAll();
    // A read that breaks off must not pass for a shorter page.
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, cannotRead(shownName, file.errorString())};
    return {bytes.toStdString(), {}};
}
