#pragma once

// The program's own version text, as the tools' messages name it: one
// constant with the program's reader, so a new version changes no message.

#include "catalogue/reader/catalogue_page.h"

#include <QString>

inline QString ownVersion() { return QString::fromLatin1(catalogue::page::kOwnVersion); }
