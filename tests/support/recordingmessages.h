// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/messages.h"

#include <QList>
#include <QStringList>

namespace vyx::test {

// Records every message; confirmations and inputs are answered from queues
// (No and cancel once they run out).
class RecordingMessages : public Messages
{
public:
    enum Kind
    {
        Information,
        Error,
        Warning,
        Confirmation,
        TextInput,
        SaveQuestion,
        ChangedFileQuestion
    };
    struct Entry
    {
        Kind kind;
        QString text;
    };

    void information(const QString& text) override;
    void error(const QString& text) override;
    void warning(const QString& text) override;
    bool confirm(const QString& text) override;
    // Recorded as "caption|prompt", with "|current" when the box starts with a text.
    std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                     const QString& current) override;
    SaveAnswer askToSave(const QString& text) override;
    DiskAnswer askAboutChangedFile(const QString& text) override;

    QList<bool> confirmAnswers;
    QList<SaveAnswer> saveAnswers; // Cancel once they run out
    QList<DiskAnswer> diskAnswers; // KeepShown once they run out
    QList<std::optional<QString>> inputAnswers;
    QList<Entry> entries;

    QStringList texts() const;
    QStringList texts(Kind kind) const;
    void clear() { entries.clear(); }
};

} // namespace vyx::test
