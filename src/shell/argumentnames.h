// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace vyx {

// Linux file names are bytes, but the toolkit spells every name in UTF-8 and
// turns any other byte into U+FFFD. Arguments are therefore decoded so that a
// byte that is not part of valid UTF-8 becomes the lone surrogate U+DC80 + byte,
// which UTF-8 text never yields: every byte of a name survives the option
// parser and comes back through argumentBytes().
QStringList decodeArguments(int argc, const char* const* argv);
QByteArray argumentBytes(const QString& argument);

// Text for a terminal: bytes below 0x20, 0x7F to 0x9F (also as UTF-8
// characters U+0080 to U+009F) and bytes that are not UTF-8 are shown as \xNN,
// so that no name or page text can move the cursor or recolour the screen.
QString printableBytes(QByteArrayView bytes);
// The same for a line the program made; an argument's kept bytes show as \xNN.
QString printableText(const QString& text);

// A file named by an argument, to be read under a name the toolkit can spell:
// the name itself when the toolkit spells it exactly, otherwise the process's
// own link to the file, opened by its bytes.
class ReadableName
{
public:
    explicit ReadableName(const QString& argument);
    ~ReadableName();
    ReadableName(const ReadableName&) = delete;
    ReadableName& operator=(const ReadableName&) = delete;

    QString path() const { return m_path; }
    // Why the file cannot be reached; empty when path() leads to it.
    QString error() const { return m_error; }

private:
    int m_fd = -1;
    QString m_path;
    QString m_error;
};

// A file to be written under exactly the name an argument gives. When the
// toolkit cannot spell the name, the writer writes a hidden file beside it,
// which commit() renames to the name's bytes, following a link to a file as the
// toolkit's writers do.
class WritableName
{
public:
    explicit WritableName(const QString& argument);
    ~WritableName();
    WritableName(const WritableName&) = delete;
    WritableName& operator=(const WritableName&) = delete;

    // Where the writer writes; empty (with error()) when the folder cannot be reached.
    QString path() const { return m_path; }
    QString error() const { return m_error; }
    // Gives the written file its name; false with the reason in error().
    bool commit();

private:
    int m_dirFd = -1;
    QByteArray m_leaf;
    QByteArray m_temporaryLeaf;
    QString m_path;
    QString m_error;
};

} // namespace vyx
