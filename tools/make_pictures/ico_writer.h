#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes an ICO file whose images are stored as 32-bit BGRA bitmaps with their
// alpha channel, each followed by the 1-bit AND mask older readers look at.
bool writeIco(const QString& path, const QList<QImage>& images);
