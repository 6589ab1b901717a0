// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingmessages.h"

namespace vyx::test {

// Stands in for the user in tests: each message or question is appended to one shared list in call
// order, and a question is then answered at once from a queue the test fills beforehand. Each kind
// of question has its own queue, so answers are queued in the order that kind is asked. The
// recorded texts can be read back afterwards, all together or by kind.
void RecordingMessages::information(const QString& text)
{
    entries.append({Information, text});
}

void RecordingMessages::error(const QString& text)
{
    entries.append({Error, text});
}

void RecordingMessages::warning(const QString& text)
{
    entries.append({Warning, text});
}

bool RecordingMessages::confirm(const QString& text)
{
    entries.append({Confirmation, text});
    // takeFirst() must not run on an empty list, hence the test first. With true and false queued,
    // three calls return true, false, false.
    return confirmAnswers.isEmpty() ? false : confirmAnswers.takeFirst();
}

std::optional<QString> RecordingMessages::textInput(const QString& caption, const QString& prompt,
                                                    const QString& current)
{
    QString asked = caption + QLatin1Char('|') + prompt;
    if (!current.isEmpty())
        asked += QLatin1Char('|') + current;
    entries.append({TextInput, asked});
    // A queued nullopt plays a cancelled box; a queued empty string is an accepted, empty text.
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.takeFirst();
}

QStringList RecordingMessages::texts() const
{
    QStringList result;
    for (const Entry& entry : entries)
        result << entry.text;
    return result;
}

QStringList RecordingMessages::texts(Kind kind) const
{
    QStringList result;
    for (const Entry& entry : entries) {
        if (entry.kind == kind)
            result << entry.text;
    }
    return result;
}

Messages::SaveAnswer RecordingMessages::askToSave(const QString& text)
{
    entries.append({SaveQuestion, text});
    return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
}

Messages::DiskAnswer RecordingMessages::askAboutChangedFile(const QString& text)
{
    entries.append({ChangedFileQuestion, text});
    return diskAnswers.isEmpty() ? DiskAnswer::KeepShown : diskAnswers.takeFirst();
}

} // namespace vyx::test
