// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/itemnames.h"

#include "model/page.h"

#include <QHash>
#include <algorithm>

namespace vyx {

QString instrumentCaption(const QString& sampleName)
{
    // clang-format off
    static const QHash<QString, QString> captions = {
        {"img43", "Real time clock"},
        {"img46", "Count down"},
        {"img44", "Chrono"},
        {"img47", "Est. time to wp"},
        {"img45", "Est. time to start"},
        {"img48", "Est. time to goal"},
        {"img49", "Start open time"},
        {"img50", "Arrival time wp"},
        {"img51", "Arrival time goal"},
        {"img55", "Yaw"},
        {"img54", "Pitch"},
        {"img53", "Roll"},
        {"gra050", "G-Meter"},
        {"img52", "G-Meter"},
        {"gra010", "Graphic altimeter"},
        {"img26", "Altimeter 1"},
        {"img27", "Altimeter 2"},
        {"img28", "Altimeter 3"},
        {"img29", "Altimeter GPS"},
        {"img57", "Alt. ovr. ground"},
        {"img59", "Vert. CTR dist."},
        {"img30", "Alt ovr. cur. WP"},
        {"img31", "Alt. over Goal"},
        {"img62", "Altimeter QNE"},
        {"img63", "Alt. Flight Level"},
        {"img32", "Near. to cur. wp"},
        {"img58", "CTR"},
        {"img33", "To current wp"},
        {"img34", "To Goal"},
        {"img35", "To last ther."},
        {"img61", "Cross track err."},
        {"img36", "Instant efficiency"},
        {"img37", "Req. Eff. to WP"},
        {"img38", "Req. Eff. to Goal"},
        {"gra060", "HSI"},
        {"gra000", "Variometer"},
        {"img23", "Variometer"},
        {"img24", "Vario integ."},
        {"img25", "Vario netto"},
        {"gra020", "Speed"},
        {"img20", "Air speed"},
        {"img21", "Ground speed"},
        {"img22", "Speed to start"},
        {"img39", "GPS Tracking"},
        {"img42", "Bear. last ther."},
        {"img40", "Bear. wp cent."},
        {"img56", "Mag. heading"},
        {"img41", "Bear. wp opt."},
        {"gra090", "Follow Me"},
        {"gra070", "Plotter"},
        {"gra030", "Wide Compass"},
        {"gra040", "Compass"},
        {"gra031", "Narrow Compass"},
        {"gra100", "Battery"},
        {"gra101", "Battery"},
        {"gra110", "GPS"},
        {"gra111", "GPS"},
        {"gra120", "Recorder"},
        {"gra121", "Recorder"},
        {"gra130", "Volume"},
        {"gra140", "Bluetooth"},
        {"img08", "Wind"},
        {"img19", "Pressure in MB"},
        {"gra180", "Wp info"},
        {"gra600", "Thermal assist"},
        {"gra150", "Map"},    };
    // clang-format on
    return captions.value(sampleName);
}

QString sampleNameOf(const PageItem& item)
{
    if (item.isText())
        return {};
    const QString id = QStringLiteral("%1").arg(item.tag, 2, 10, QLatin1Char('0'));
    return item.isGraphic() ? QStringLiteral("gra") + id + QString::fromLatin1(item.hint.left(1))
                            : QStringLiteral("img") + id;
}

std::optional<SampleName> parseSampleName(const QString& name)
{
    const QStringView digits = QStringView(name).mid(3);
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const auto digit = [&name](int index) { return name.at(index).unicode() - u'0'; };
    SampleName parsed;
    if (name.size() == 5 && allDigits && name.startsWith(QLatin1String("img"))) {
        parsed.kind = SampleName::Numeric;
        parsed.id = digit(3) * 10 + digit(4);
    } else if (name.size() == 6 && allDigits && name.startsWith(QLatin1String("gra"))) {
        parsed.kind = SampleName::Graphic;
        parsed.id = digit(3) * 10 + digit(4);
        parsed.option = digit(5);
    } else if (name.size() == 6 && allDigits && name.startsWith(QLatin1String("txt"))) {
        parsed.kind = SampleName::Text;
        parsed.size = digit(3);
        parsed.colour = digit(4);
    } else {
        return std::nullopt;
    }
    return parsed;
}

QString itemCaption(const PageItem& item)
{
    if (item.isText())
        return QStringLiteral("Text \u201c%1\u201d").arg(QString::fromUtf8(item.text()));
    const QString caption = instrumentCaption(sampleNameOf(item));
    return caption.isEmpty() ? item.name() : caption;
}

QString itemLabel(const PageItem& item)
{
    const QString caption = itemCaption(item);
    return caption == item.name() ? caption : item.name() + QLatin1Char(' ') + caption;
}

QString itemTitle(const PageItem& item)
{
    return QStringLiteral("%1 \u00b7 %2").arg(item.name(), itemCaption(item));
}

} // namespace vyx
