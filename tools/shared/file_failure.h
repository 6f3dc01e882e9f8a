#pragma once

#include <QFileDevice>
#include <QString>

// Why a file the tool was named could not be opened or used, in words the user
// can act on: a folder is named as one, where Qt's words differ between
// reading and writing.
QString fileFailure(const QFileDevice& file, const QString& name);
