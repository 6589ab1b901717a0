// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <optional>

namespace vyx {

// Everything that would show a message box goes through here: the designer
// answers with modal boxes, the command line writes to standard error and the
// tests record and answer.
class Messages
{
public:
    // What to do with unsaved changes before they would be lost.
    enum class SaveAnswer
    {
        Save,
        Discard,
        Cancel
    };
    // What to do when a file was changed by another program while this one
    // shows it with unsaved changes.
    enum class DiskAnswer
    {
        KeepShown,
        LoadFile
    };

    virtual ~Messages() = default;

    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    // Title "Confirmation", Yes and No, No the default. True means Yes.
    virtual bool confirm(const QString& text) = 0;
    // Empty optional when cancelled; the box starts with `current`.
    virtual std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                             const QString& current = QString()) = 0;
    // Save, Discard and Cancel, Cancel the default. Where nobody can answer,
    // Cancel: nothing is lost.
    virtual SaveAnswer askToSave(const QString& /*text*/) { return SaveAnswer::Cancel; }
    // "Keep my changes" and "Load the file", keeping the default. Where nobody
    // can answer, what is shown stays: nothing is lost.
    virtual DiskAnswer askAboutChangedFile(const QString& /*text*/)
    {
        return DiskAnswer::KeepShown;
    }
};

// For work whose messages nobody sees: says nothing and declines every question.
class SilentMessages : public Messages
{
public:
    void information(const QString&) override {}
    void error(const QString&) override {}
    void warning(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    std::optional<QString> textInput(const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

// How a caught error is shown: kind, fixed phrase, the error's own text.
inline QString caughtErrorText(const QString& kind, const QString& message)
{
    return QCoreApplication::translate("Messages", "%1 error raised, with message : %2")
        .arg(kind, message);
}

// A file that could not be written: the caught-error form naming the file.
inline QString writeFailureText(const QString& fileName, const QString& reason)
{
    return caughtErrorText(QCoreApplication::translate("Messages", "Write"),
                           QCoreApplication::translate("Messages", "Could not write %1: %2")
                               .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace vyx
