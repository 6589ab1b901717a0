// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QFile;
class QIODevice;
class QSaveFile;

namespace vyx {

// Whose name the file has. A user who picks a symbolic link to a regular file
// means that file, so it is written through; a file the program names itself
// (the versions copy) is never written through a link planted in its place.
enum class TargetName
{
    ChosenByUser,
    OwnedByProgram
};

// Writes the content of a user's file: false with the reason in `error` when
// it could not.
using WriteContent = std::function<bool(QIODevice& device, QString* error)>;

// The one way the program replaces a file: whole or not at all. The name is
// refused when it exists and is not a regular file once symbolic links are
// followed (a device, a named pipe, a folder), since the rename would replace
// the device or pipe itself; for a name the program owns, also when it is a
// symbolic link. The content is written aside, flushed and
// checked, and only then renamed over the old file; on any failure the old file
// stays as it was and `error` says why ("No space left on device").
bool replaceFile(const QString& path, const WriteContent& write, QString* error,
                 TargetName name = TargetName::ChosenByUser);
bool replaceFile(const QString& path, QByteArrayView bytes, QString* error,
                 TargetName name = TargetName::ChosenByUser);

// The last step of replaceFile, for a QSaveFile already written: flushes and
// checks before committing, because Qt's commit() reports success when its own
// final flush fails and would rename a short file over the old one. On failure
// the reason is taken before the writing is cancelled.
bool commitWhole(QSaveFile& file, QString* error);

// Opens `file` for reading when it is a regular file once symbolic links are
// followed. A named pipe is refused without waiting for a writer, which a plain
// open would do for ever; a read never waits either. A name with a NUL
// character is refused.
bool openRegularFile(QFile& file, QString* error);

} // namespace vyx
