// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QLockFile;

namespace vyx {

// A lock file whose holder cannot be read (an empty one: a crash between making
// the file and writing its holder; or one QLockFile never wrote) is given up
// once it is this old. QLockFile writes the holder right after making the file,
// so a live lock is never this old and unread.
constexpr int UNREADABLE_LOCK_GRACE_MS = 1000;

// What became of an attempt at a lock file.
struct LockAttempt
{
    enum class Outcome
    {
        Taken,
        Held,    // its holder kept it for the whole wait
        Stopped, // the caller's stop came first
        Refused  // it cannot be taken at all; `problem` says why, naming the file
    };
    Outcome outcome = Outcome::Refused;
    QString problem;
};

// Takes `lock`, waiting at most `waitMs` for its holder and asking `stop`
// between tries. Unlike QLockFile::tryLock, which opens a holder's file to read
// it and so waits for ever on a named pipe, it never waits on what lies at the
// path: anything but a regular file there (or where QLockFile takes a stale
// lock over) is refused at once. A lock whose holder cannot be read is taken
// over once older than UNREADABLE_LOCK_GRACE_MS, whatever the lock's stale
// time; a holder that can be read keeps QLockFile's own rules (a process that
// has died on this computer, the stale time).
LockAttempt takeLockFile(QLockFile& lock, int waitMs, const std::function<bool()>& stop = {});

// "vyxpages-cli, process 4711 on glider" for the holder of a lock held
// elsewhere; "a holder that cannot be read" when it cannot.
QString lockHolder(const QLockFile& lock);

} // namespace vyx
