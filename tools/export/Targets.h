// What velqa-export checks of where it writes before any database work: a target named is
// refused when it is already there without --force, a folder when it is none. Whether a target is
// a file in use (the database above all) is the files layer's rule, when the file is created.
#pragma once

#include <string>

// Throws ExportError(kExportCannotWrite) for a target already there without `force`, or whose
// name the system cannot even look up (a link loop, a name too long).
void CheckTarget(const std::string& target, bool force);
// Throws ExportError(kExportCannotWrite) unless `folder` is a folder that can be looked up.
void CheckFolder(const std::string& folder);
