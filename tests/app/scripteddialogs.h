// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/userdialogs.h"

#include <QList>

namespace vyx::test {

// File dialogs answered from queues (cancelled once a queue runs out); every
// call is recorded with the folder and name it was shown with.
class ScriptedDialogs : public FileDialogs
{
public:
    struct Call
    {
        QString dialog;
        QString folder;
        QString proposedName;
    };

    QList<std::optional<QString>> openAnswers;
    QList<std::optional<SaveChoice>> saveAnswers;
    QList<std::optional<QString>> logAnswers;
    QList<Call> calls;

    std::optional<QString> openPage(const QString& folder) override
    {
        calls.append({QStringLiteral("open"), folder, {}});
        return openAnswers.isEmpty() ? std::nullopt : openAnswers.takeFirst();
    }

    std::optional<SaveChoice> savePage(const QString& folder, const QString& name) override
    {
        calls.append({QStringLiteral("save"), folder, name});
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }

    std::optional<QString> saveLog(const QString& folder) override
    {
        calls.append({QStringLiteral("log"), folder, {}});
        return logAnswers.isEmpty() ? std::nullopt : logAnswers.takeFirst();
    }
};

} // namespace vyx::test
