#pragma once

#include "platform/core/http_read.h"

#include <QString>

#include <optional>
#include <string>

// What a catalogue tool was given to read: its bytes, or why they could not be
// read, in words the user can act on.
struct Input
{
    std::optional<std::string> bytes;
    QString failure; // "cannot read NAME: why", when there are no bytes
};

// Reads a file, - for standard input, or an http:// or https:// address as the
// program reads its page, within limits: the program's own, unless a test
// shortens them.
// The bounds of a catalogue page's read, as the program reads one.
platform::HttpReadLimits catalogueReadLimits();

Input readInput(const QString& name, const platform::HttpReadLimits& limits = catalogueReadLimits());
