// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace vyx {

// A small JSON file of the program's own (a page set, an instrument record):
// what it is called in a refusal ("a page set") and the most bytes it may have.
struct JsonFileKind
{
    QString name;
    qint64 maxBytes;
};

// The one object a JSON file holds. The file is opened as openRegularFile opens
// it (a regular file once links are followed, never waiting on a pipe) and read
// only up to its kind's size. Nothing when it cannot be used, with the reason in
// `fault` as a clause ending in a full stop: "not valid JSON at byte 12
// (unterminated array)."
std::optional<QJsonObject> readJsonObjectFile(const QString& path, const JsonFileKind& kind,
                                              QString* fault);
// The same for bytes already read from such a file.
std::optional<QJsonObject> jsonObjectOf(const QByteArray& bytes, const JsonFileKind& kind,
                                        QString* fault);

} // namespace vyx
