// The temporary files of a run that a signal must not leave behind, and the
// handlers of SIGINT, SIGTERM and SIGHUP that remove them.
//
// A signal may come at any point of a run: its handler can only call what is
// safe in a signal handler. So the names of the temporary files that exist
// are kept in a small fixed table of their own, the one piece of state the
// process shares between the code that makes the files and the handler: a
// handler removes every name in it and ends the process with status
// 128 + the signal. The table holds kTemporaryFileSlots names at once (a run
// has at most a few outputs open), each of up to kTemporaryPathBytes - 1
// bytes; a name that does not fit is not kept, and its file is then left
// behind by a signal as it is by SIGKILL.
#pragma once

#include <signal.h>

#include <cstddef>

namespace quillon {

inline constexpr size_t kTemporaryFileSlots = 16;
inline constexpr size_t kTemporaryPathBytes = 4096;

// Keeps `path` (made absolute) for the handlers; the slot that holds it, or -1
// when it does not fit. Safe to call from several threads.
int RememberTemporaryFile(const char* path);
// Drops the name of a slot given by RememberTemporaryFile; -1 does nothing.
void ForgetTemporaryFile(int slot);

// Installs the handlers of SIGINT, SIGTERM and SIGHUP. A signal that the
// process was started with ignored (nohup, a background job) stays ignored.
void RemoveTemporaryFilesOnSignals();

// Holds SIGINT, SIGTERM and SIGHUP back while it lives (in the thread that
// makes it). A signal that comes meanwhile is kept pending and takes effect
// when it ends: its handler then removes the temporary files still in the
// table and ends the program. A program that gives several outputs their
// names holds the signals over the renames, so that a signal leaves either
// the old outputs or the whole new set, never a mix (see CommitOutputs in
// platform/OutputFile.hpp).
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;  // the signal mask to return to
};

}  // namespace quillon
