// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/jsonfile.h"

#include "model/savetarget.h"

#include <QFile>
#include <QJsonDocument>

namespace vyx {

namespace {

// Turns a small JSON file, or bytes already read, into its one top-level object. The file reader
// opens, measures and reads, then hands the bytes to jsonObjectOf, which does the parsing. Each
// refusal passes through failWith, which stores the reason if the caller gave a place for it and
// yields the empty result.
std::nullopt_t failWith(QString* fault, const QString& why)
{
    if (fault)
        *fault = why;
    return std::nullopt;
}

} // namespace

std::optional<QJsonObject> readJsonObjectFile(const QString& path, const JsonFileKind& kind,
                                              QString* fault)
{
    QFile file(path);
    QString openError;
    if (!openRegularFile(file, &openError))
        return failWith(fault, openError + QLatin1Char('.'));
    // Checked before reading, so that an oversized file is not loaded into memory first.
    if (file.size() > kind.maxBytes)
        return failWith(fault, QStringLiteral("the file is too large to be %1.").arg(kind.name));
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got, so a failed read shows only in the file's error state.
    if (file.error() != QFileDevice::NoError)
        return failWith(fault, file.errorString());
    return jsonObjectOf(bytes, kind, fault);
}

std::optional<QJsonObject> jsonObjectOf(const QByteArray& bytes, const JsonFileKind& kind,
                                        QString* fault)
{
    // Repeated here for callers that bring their own bytes, and for a file whose reported size was
    // smaller than what was read.
    if (bytes.size() > kind.maxBytes)
        return failWith(fault, QStringLiteral("the file is too large to be %1.").arg(kind.name));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failWith(fault, QStringLiteral("not valid JSON at byte %1 (%2).")
                                   .arg(parseError.offset)
                                   .arg(parseError.errorString()));
    // A top-level array such as [1] is valid JSON but is refused here.
    if (!document.isObject())
        return failWith(fault, QStringLiteral("the file holds no JSON object."));
    return document.object();
}

} // namespace vyx
