// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's lines: values of any bytes, taken as UTF-8, written into
// any file read back exactly; writing them changes no other key, and adds no
// section but a missing one that a key goes into.
//
// The input is the file, then each value after a 0xFF byte (never in UTF-8).
#include "fuzzsupport.h"
#include "shell/inilines.h"

#include <QList>
#include <QMap>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace vyx;
using vyx::fuzz::require;

namespace {

// A key in its section.
using Place = std::pair<QString, QString>;

// Keys as the program writes them, in sections that a file may hold already.
const Place Places[] = {
    {QStringLiteral("Application"), QStringLiteral("LastFolder")},
    {QStringLiteral("RecentFiles"), QStringLiteral("File1")},
    {QStringLiteral("Application"), QStringLiteral("ComPort")},
    {QStringLiteral("Pages"), QStringLiteral("SetFile")},
    {QStringLiteral("RecentFiles"), QStringLiteral("File2")},
    {QStringLiteral("Magnifier"), QStringLiteral("Geometry")},
};

// Every entry a reader sees, but those of the written keys.
QStringList otherEntries(const IniLines& lines, const QList<Place>& written)
{
    QStringList entries;
    for (const QString& section : lines.sections()) {
        for (const auto& [key, value] : lines.entries(section)) {
            const bool isWritten =
                std::any_of(written.cbegin(), written.cend(), [&, &key = key](const Place& place) {
                    return place.first.compare(section, Qt::CaseInsensitive) == 0 &&
                           place.second.compare(key, Qt::CaseInsensitive) == 0;
                });
            if (!isWritten)
                entries << section + QLatin1Char('\n') + key + QLatin1Char('\n') + value;
        }
    }
    return entries;
}

bool holdsLineBreak(const QByteArray& text)
{
    return text.contains('\n') || text.contains('\r') || text.contains('\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> pieces = fuzz::bytesOf(data, size).toByteArray().split('\xff');
    const IniLines before(pieces.first());
    IniLines lines = before;
    QMap<Place, QString> stored; // the last value written to each key
    QStringList added;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const Place& place = Places[std::size_t(i - 1) % std::size(Places)];
        const QString value = QString::fromUtf8(pieces[i]);
        const QByteArray text = iniValueText(value);
        require(!holdsLineBreak(text), "a written value holds no line break");
        require(iniValue(text) == value, "a written value reads back");
        if (!lines.hasSection(place.first))
            added << place.first;
        lines.set(place.first, place.second, value);
        stored[place] = value;
    }

    const IniLines after(lines.text());
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
        require(after.value(entry.key().first, entry.key().second) == entry.value(),
                "every value reads back from the file");
    require(after.sections() == before.sections() + added,
            "only a missing section is added, at the end");
    require(otherEntries(after, stored.keys()) == otherEntries(before, stored.keys()),
            "no other key changes");
    return 0;
}
