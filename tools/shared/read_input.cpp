#include "read_input.h"

#include "platform/core/http_read.h"

#include <QFile>

std::optional<std::string> readInput(const QString& name)
{
    if (name.startsWith(u"http://") || name.startsWith(u"https://"))
        return platform::readWebPage(QUrl(name));
    QFile file;
    const bool opened = name == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                     : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened)
        return std::nullopt;
    return file.readAll().toStdString();
}
