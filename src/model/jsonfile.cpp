// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/jsonfile.h"

#include "model/savetarget.h"

#include <QFile>
#include <QJsonDocument>

namespace vyx {

std::optional<QJsonObject> readJsonObjectFile(const QString& path, const JsonFileKind& kind,
                                              QString* fault)
{
    const auto fail = [fault](const QString& why) {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    QFile file(path);
    QString openError;
    if (!openRegularFile(file, &openError))
        return fail(openError + QLatin1Char('.'));
    if (file.size() > kind.maxBytes)
        return fail(QStringLiteral("the file is too large to be %1.").arg(kind.name));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("not valid JSON at byte %1 (%2).")
                        .arg(parseError.offset)
                        .arg(parseError.errorString()));
    if (!document.isObject())
        return fail(QStringLiteral("the file holds no JSON object."));
    return document.object();
}

} // namespace vyx
