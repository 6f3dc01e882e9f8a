#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>

// A command line that makes no sense ends the run with the status of an input
// that cannot be read: both mean that nothing was checked or written.
constexpr int kUsageError = 2;

// Parses the arguments of a catalogue tool whose own options are already in
// parser, and answers what every tool answers alike: --help prints usage,
// --version the versions, and an option the tool does not know is a usage
// error. Returns the status to end the run with, or nothing when the tool has
// its work to do.
std::optional<int> parseToolArguments(QCommandLineParser& parser, const QStringList& arguments,
                                      const QString& usage);

// Prints usage to standard error, after why when there is one.
int usageError(const QString& usage, const QString& why = {});
