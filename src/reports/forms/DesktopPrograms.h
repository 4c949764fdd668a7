// Starting a desktop program for the user (the spreadsheet application on a written file). The
// program runs on its own; tests put a recorder in place of the real start.
#pragma once

#include <QStringList>
#include <functional>

namespace reports {

// Starts `program` with `arguments`, each passed as one argument and never through a shell;
// false when it could not be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

bool StartProgram(const QString& program, const QStringList& arguments);
// Replaces the real start (nullptr puts it back).
void SetProgramStarter(ProgramStarter starter);

}  // namespace reports
