// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/itemnames.h"

#include "model/page.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace vyx {

namespace {

// The caption as the catalog has it, in English; nullptr for a sample without one.
const char* captionSource(const QString& sampleName)
{
    // clang-format off
    static const QHash<QString, const char*> captions = {
        {"img43", QT_TRANSLATE_NOOP("Catalog", "Real time clock")},
        {"img46", QT_TRANSLATE_NOOP("Catalog", "Count down")},
        {"img44", QT_TRANSLATE_NOOP("Catalog", "Chrono")},
        {"img47", QT_TRANSLATE_NOOP("Catalog", "Est. time to wp")},
        {"img45", QT_TRANSLATE_NOOP("Catalog", "Est. time to start")},
        {"img48", QT_TRANSLATE_NOOP("Catalog", "Est. time to goal")},
        {"img49", QT_TRANSLATE_NOOP("Catalog", "Start open time")},
        {"img50", QT_TRANSLATE_NOOP("Catalog", "Arrival time wp")},
        {"img51", QT_TRANSLATE_NOOP("Catalog", "Arrival time goal")},
        {"img55", QT_TRANSLATE_NOOP("Catalog", "Yaw")},
        {"img54", QT_TRANSLATE_NOOP("Catalog", "Pitch")},
        {"img53", QT_TRANSLATE_NOOP("Catalog", "Roll")},
        {"gra050", QT_TRANSLATE_NOOP("Catalog", "G-Meter")},
        {"img52", QT_TRANSLATE_NOOP("Catalog", "G-Meter")},
        {"gra010", QT_TRANSLATE_NOOP("Catalog", "Graphic altimeter")},
        {"img26", QT_TRANSLATE_NOOP("Catalog", "Altimeter 1")},
        {"img27", QT_TRANSLATE_NOOP("Catalog", "Altimeter 2")},
        {"img28", QT_TRANSLATE_NOOP("Catalog", "Altimeter 3")},
        {"img29", QT_TRANSLATE_NOOP("Catalog", "Altimeter GPS")},
        {"img57", QT_TRANSLATE_NOOP("Catalog", "Alt. ovr. ground")},
        {"img59", QT_TRANSLATE_NOOP("Catalog", "Vert. CTR dist.")},
        {"img30", QT_TRANSLATE_NOOP("Catalog", "Alt ovr. cur. WP")},
        {"img31", QT_TRANSLATE_NOOP("Catalog", "Alt. over Goal")},
        {"img62", QT_TRANSLATE_NOOP("Catalog", "Altimeter QNE")},
        {"img63", QT_TRANSLATE_NOOP("Catalog", "Alt. Flight Level")},
        {"img32", QT_TRANSLATE_NOOP("Catalog", "Near. to cur. wp")},
        {"img58", QT_TRANSLATE_NOOP("Catalog", "CTR")},
        {"img33", QT_TRANSLATE_NOOP("Catalog", "To current wp")},
        {"img34", QT_TRANSLATE_NOOP("Catalog", "To Goal")},
        {"img35", QT_TRANSLATE_NOOP("Catalog", "To last ther.")},
        {"img61", QT_TRANSLATE_NOOP("Catalog", "Cross track err.")},
        {"img36", QT_TRANSLATE_NOOP("Catalog", "Instant efficiency")},
        {"img37", QT_TRANSLATE_NOOP("Catalog", "Req. Eff. to WP")},
        {"img38", QT_TRANSLATE_NOOP("Catalog", "Req. Eff. to Goal")},
        {"gra060", QT_TRANSLATE_NOOP("Catalog", "HSI")},
        {"gra000", QT_TRANSLATE_NOOP("Catalog", "Variometer")},
        {"img23", QT_TRANSLATE_NOOP("Catalog", "Variometer")},
        {"img24", QT_TRANSLATE_NOOP("Catalog", "Vario integ.")},
        {"img25", QT_TRANSLATE_NOOP("Catalog", "Vario netto")},
        {"gra020", QT_TRANSLATE_NOOP("Catalog", "Speed")},
        {"img20", QT_TRANSLATE_NOOP("Catalog", "Air speed")},
        {"img21", QT_TRANSLATE_NOOP("Catalog", "Ground speed")},
        {"img22", QT_TRANSLATE_NOOP("Catalog", "Speed to start")},
        {"img39", QT_TRANSLATE_NOOP("Catalog", "GPS Tracking")},
        {"img42", QT_TRANSLATE_NOOP("Catalog", "Bear. last ther.")},
        {"img40", QT_TRANSLATE_NOOP("Catalog", "Bear. wp cent.")},
        {"img56", QT_TRANSLATE_NOOP("Catalog", "Mag. heading")},
        {"img41", QT_TRANSLATE_NOOP("Catalog", "Bear. wp opt.")},
        {"gra090", QT_TRANSLATE_NOOP("Catalog", "Follow Me")},
        {"gra070", QT_TRANSLATE_NOOP("Catalog", "Plotter")},
        {"gra030", QT_TRANSLATE_NOOP("Catalog", "Wide Compass")},
        {"gra040", QT_TRANSLATE_NOOP("Catalog", "Compass")},
        {"gra031", QT_TRANSLATE_NOOP("Catalog", "Narrow Compass")},
        {"gra100", QT_TRANSLATE_NOOP("Catalog", "Battery")},
        {"gra101", QT_TRANSLATE_NOOP("Catalog", "Battery")},
        {"gra110", QT_TRANSLATE_NOOP("Catalog", "GPS")},
        {"gra111", QT_TRANSLATE_NOOP("Catalog", "GPS")},
        {"gra120", QT_TRANSLATE_NOOP("Catalog", "Recorder")},
        {"gra121", QT_TRANSLATE_NOOP("Catalog", "Recorder")},
        {"gra130", QT_TRANSLATE_NOOP("Catalog", "Volume")},
        {"gra140", QT_TRANSLATE_NOOP("Catalog", "Bluetooth")},
        {"img08", QT_TRANSLATE_NOOP("Catalog", "Wind")},
        {"img19", QT_TRANSLATE_NOOP("Catalog", "Pressure in MB")},
        {"gra180", QT_TRANSLATE_NOOP("Catalog", "Wp info")},
        {"gra600", QT_TRANSLATE_NOOP("Catalog", "Thermal assist")},
        {"gra150", QT_TRANSLATE_NOOP("Catalog", "Map")},    };
    // clang-format on
    return captions.value(sampleName);
}

// Lets captionIn() serve both audiences: itemCaption() and instrumentCaption() ask for Shown,
// itemLabel() for English.
enum class Language
{
    English, // the command line's, the log's
    Shown    // the translation installed, if any
};

// The source must be marked with the context "Catalog", since translations are found by context
// and English text together. Without a translation both branches give the same English wording.
QString text(const char* source, Language language)
{
    return language == Language::Shown ? QCoreApplication::translate("Catalog", source)
                                       : QString::fromUtf8(source);
}

// Text items are handled first because sampleNameOf() gives them an empty name, which has no
// catalog entry.
QString captionIn(const PageItem& item, Language language)
{
    // The item's own text is filled in after the translation, so translators see one fixed pattern
    // with %1 and not a different string for each item.
    if (item.isText())
        return text(QT_TRANSLATE_NOOP("Catalog", "Text \u201c%1\u201d"), language)
            .arg(QString::fromUtf8(item.text()));
    const char* const source = captionSource(sampleNameOf(item));
    // An item whose sample has no catalog caption falls back to its own name, which itemLabel()
    // relies on.
    return source ? text(source, language) : item.name();
}

} // namespace

// An unknown sample name gives an empty string; there is no item here whose name could stand in.
QString instrumentCaption(const QString& sampleName)
{
    const char* const source = captionSource(sampleName);
    return source ? text(source, Language::Shown) : QString();
}

// Builds the key used by the caption catalog. A numeric field with tag 8 gives "img08"; a graphic
// with tag 3 and a hint starting with "1" gives "gra031", the narrow compass.
QString sampleNameOf(const PageItem& item)
{
    if (item.isText())
        return {};
    const QString id = QStringLiteral("%1").arg(item.tag, 2, 10, QLatin1Char('0'));
    // Only the first character of the hint counts, as the option digit. With an empty hint the
    // name is one character short, so it matches no catalog entry and parseSampleName() refuses
    // it.
    return item.isGraphic() ? QStringLiteral("gra") + id + QString::fromLatin1(item.hint.left(1))
                            : QStringLiteral("img") + id;
}

// Reverses sampleNameOf() for the "img" and "gra" forms and also accepts a "txt" form, which that
// method never produces. Only the shape is checked, not the catalog: "img99" parses to id 99.
std::optional<SampleName> parseSampleName(const QString& name)
{
    // For a name of three characters or fewer this is empty and the digit test below passes, so
    // the exact length checks in the branches are what reject it.
    const QStringView digits = QStringView(name).mid(3);
    // Compared with the ASCII digits because digit() subtracts '0'; digits of other scripts would
    // give wrong numbers.
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Valid only once the length and allDigits have been checked, as index and character are not
    // tested here.
    const auto digit = [&name](int index) { return name.at(index).unicode() - u'0'; };
    SampleName parsed;
    if (name.size() == 5 && allDigits && name.startsWith(QLatin1String("img"))) {
        parsed.kind = SampleName::Numeric;
        parsed.id = digit(3) * 10 + digit(4);
    } else if (name.size() == 6 && allDigits && name.startsWith(QLatin1String("gra"))) {
        // "gra031" gives id 3 and option 1.
        parsed.kind = SampleName::Graphic;
        parsed.id = digit(3) * 10 + digit(4);
        parsed.option = digit(5);
    } else if (name.size() == 6 && allDigits && name.startsWith(QLatin1String("txt"))) {
        // "txt210" gives size 2 and colour 1; the last character must be a digit but its value is
        // not kept.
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
    return captionIn(item, Language::Shown);
}

// Uses English whatever translation is installed, so the label does not change with the user's
// language.
QString itemLabel(const PageItem& item)
{
    const QString caption = captionIn(item, Language::English);
    // The two are equal when captionIn() fell back to the name, and the test keeps the name from
    // appearing twice.
    return caption == item.name() ? caption : item.name() + QLatin1Char(' ') + caption;
}

QString itemTitle(const PageItem& item)
{
    // Both values go into one arg() call, so a "%2" inside the name is not replaced by the
    // caption.
    return QStringLiteral("%1 \u00b7 %2").arg(item.name(), itemCaption(item));
}

} // namespace vyx
