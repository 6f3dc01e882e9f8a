/*
 * Words a file failure, testing for a folder before asking Qt.
 */
#include "file_failure.h"

#include <QFileInfo>

QString fileFailure(const QFileDevice& file, const QString& name)
{
    return QFileInfo(name).isDir() ? QStringLiteral("it is a folder, not a file") : file.errorString();
}
