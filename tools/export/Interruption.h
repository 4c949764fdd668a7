// How velqa-export ends when it is interrupted: an interrupting signal removes the temporary
// file being written (if the file has a name at all) and ends the process by that signal, as
// the shell expects (status 128 + its number); a reader of stderr that went away (SIGPIPE) ends
// nothing, the progress is simply not shown.
#pragma once

void InstallInterruptionHandlers();
