// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/definitions.h"

#include "model/messages.h"

#include <QCoreApplication>

namespace vyx {

// One row a line, as the catalog is read; short rows would be packed two a line.
// clang-format off
const std::array<TInstruments, 46> INSTRUMENTS = {{
    // ID FON WID REV BOR LBL POSX POSY REVEN BOREN LABE SIZE
    {8, 6, 4, 0, 2, 2, 999, 999, 0, 1, 0, 0},
    {19, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {20, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {21, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {22, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {23, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {24, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {25, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {26, 7, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {27, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {28, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {29, 7, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {30, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {31, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {32, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {33, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {34, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {35, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {36, 6, 3, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {37, 6, 3, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {38, 6, 3, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {39, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {40, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {41, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {42, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {43, 6, 8, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {44, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {45, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {46, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {47, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {48, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {49, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {50, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {51, 6, 4, 0, 2, 2, 999, 999, 0, 1, 1, 0},
    {52, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {53, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {54, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {55, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {56, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {15, 6, 4, 0, 2, 2, 999, 999, 0, 0, 0, 0},
    {57, 7, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {58, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {59, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {61, 6, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {62, 7, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
    {63, 7, 4, 0, 2, 2, 999, 999, 1, 1, 1, 1},
}};
// clang-format on

const std::array<TInstrugraph, 21> INSTRUGRAPH = {{
    // ID OP POSX POSY MINW MAXW DEFW MINH MAXH DEFH LOCK TXT
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, ""},
    {1, 0, 48, 0, 0, 0, 0, 0, 0, 0, true, ""},
    {2, 0, 191, 0, 0, 0, 0, 0, 0, 0, true, ""},
    {3, 0, 0, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {3, 1, 42, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {4, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {5, 0, 0, 209, 0, 0, 0, 0, 0, 0, true, ""},
    {6, 0, 47, 31, 0, 0, 0, 0, 0, 0, true, ""},
    {7, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {9, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {10, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {10, 1, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {11, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {11, 1, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {12, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {12, 1, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {13, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {14, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {15, 0, 999, 999, 120, 240, 168, 120, 240, 168, false, "Map"},
    {18, 0, 999, 999, 0, 0, 0, 0, 0, 0, true, ""},
    {60, 0, 999, 999, 40, 128, 84, 40, 128, 84, true, "ThAs"},
}};
// The row order is the slot order: slotName() indexes this table with a slot counted from 0, while
// ID counts from 1, so slot 0 is the row with ID 1. ADDR does not follow that order and can't be
// computed from it: slot 3 has 209 and slot 6 has 204. QT_TRANSLATE_NOOP only marks the English
// text for extraction and leaves it unchanged in the table.
const std::array<TPages, 12> PAGES = {{
    {1, QT_TRANSLATE_NOOP("Slots", "Page 1 Ravolux flight thermal"), 201},
    {2, QT_TRANSLATE_NOOP("Slots", "Page 2 Ravolux flight glide"), 202},
    {3, QT_TRANSLATE_NOOP("Slots", "Page 3 Ravolux start thermal"), 203},
    {4, QT_TRANSLATE_NOOP("Slots", "Page 4 Ravolux start glide"), 209},
    {5, QT_TRANSLATE_NOOP("Slots", "Page 5 Ravolux goal thermal"), 210},
    {6, QT_TRANSLATE_NOOP("Slots", "Page 6 Ravolux goal glide"), 211},
    {7, QT_TRANSLATE_NOOP("Slots", "Page 7 Ravotrek cross thermal"), 204},
    {8, QT_TRANSLATE_NOOP("Slots", "Page 8 Ravotrek cross glide"), 205},
    {9, QT_TRANSLATE_NOOP("Slots", "Page 9 Compass"), 206},
    {10, QT_TRANSLATE_NOOP("Slots", "Page 10 Relax"), 207},
    {11, QT_TRANSLATE_NOOP("Slots", "Page 11 Ahrs"), 208},
    {12, QT_TRANSLATE_NOOP("Slots", "Page 12 Map"), 199},
}};

// The caller must pass 0 to 11, since the index is used unchecked.
QString slotName(int slot)
{
    // The context "Slots" must match the one the names are marked with in PAGES, or the lookup
    // finds no translation and returns the English text. The lookup runs on each call, so a
    // translation installed later is picked up.
    return QCoreApplication::translate("Slots", PAGES[std::size_t(slot)].NAME);
}

// True for exactly the ids that have a row in INSTRUGRAPH. The ranges are written out by hand, so
// a new id in that table has to be added here too.
bool InstrumentIsGraphic(std::uint8_t id)
{
    // 8 is left out between the two ranges because its row is in INSTRUMENTS. 15 has a row in both
    // tables and counts as graphic.
    return id <= 7 || (id >= 9 && id <= 15) || id == 18 || id == 60;
}

namespace {

// Ids are compared as their decimal text with at least two digits.
QString twoDigits(int value)
{
    // The width only pads and never cuts: 8 becomes "08", 60 stays "60" and 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// Returns the spelling of the DIS_ enumerator with the given value.
QString instrumentName(int id)
{
    // The position in this list is the id, so the order must follow the enum values: entry 60 is
    // "DIS_THERMAL_ASSIST". A name inserted in the middle would shift every name after it.
    static const char* const Names[64] = {
        "DIS_VARIO_BARGRAPH",
        "DIS_ALTIMETRO_RULLO",
        "DIS_ANEM_GS_BARGRAPH",
        "DIS_BUSSOLA_RULLO",
        "DIS_BUSSOLA_CIRCOLARE",
        "DIS_GMETER_BARGRAPH",
        "DIS_HSI",
        "DIS_PLOTTER",
        "DIS_WIND",
        "DIS_ICONA_NAV_DIR",
        "DIS_ICONA_BATTERIA",
        "DIS_ICONA_GPS",
        "DIS_ICONA_REC",
        "DIS_ICONA_VOLUME",
        "DIS_ICONA_BT",
        "DIS_MAPPA",
        "DIS_VOLT",
        "DIS_LAT_LON",
        "DIS_INFO_ROUTE",
        "DIS_PRESS",
        "DIS_ANEM",
        "DIS_GS",
        "DIS_STS",
        "DIS_VARIO",
        "DIS_VARIO_INTEG",
        "DIS_VARIO_NETTO",
        "DIS_ALT1",
        "DIS_ALT2",
        "DIS_ALT3",
        "DIS_AGPS",
        "DIS_HW1",
        "DIS_HWA",
        "DIS_DST0",
        "DIS_DST1",
        "DIS_DSTA",
        "DIS_DSTT",
        "DIS_EFF_GND",
        "DIS_EFR1",
        "DIS_EFRA",
        "DIS_TRK",
        "DIS_BRG0",
        "DIS_BRG1",
        "DIS_BRGT",
        "DIS_RTC",
        "DIS_CHRONO",
        "DIS_ESTART",
        "DIS_CDNS",
        "DIS_ETE1",
        "DIS_ETEA",
        "DIS_TIMS",
        "DIS_TIM1",
        "DIS_TIMA",
        "DIS_GMETER",
        "DIS_ROLL",
        "DIS_PITCH",
        "DIS_YAW",
        "DIS_HEAD",
        "DIS_AGL",
        "DIS_DST_CTR",
        "DIS_H_CTR",
        "DIS_THERMAL_ASSIST",
        "DIS_DST_XTE",
        "DIS_ALTI_QNE",
        "DIS_ALTI_FL",
    };
    // Both ends are tested before indexing because id is a signed int and may be negative.
    return id >= 0 && id < 64 ? QString::fromLatin1(Names[id]) : QString();
}

// Returns a row, not an id: id 8 is row 0 and id 19 is row 1.
int findInstrument(int id)
{
    // The scan has to be linear because the table is not sorted by id: 15 stands between 56 and
    // 57, at row 39.
    for (std::size_t row = 0; row < INSTRUMENTS.size(); ++row) {
        if (INSTRUMENTS[row].ID == id)
            return int(row);
    }
    return -1;
}

// An id alone is not unique here, as several graphics have a row for each option, so both values
// must match.
int findInstrugraph(int id, int option)
{
    for (std::size_t row = 0; row < INSTRUGRAPH.size(); ++row) {
        // For example, id 3 with option 1 gives row 4, while id 3 with option 2 gives -1.
        if (INSTRUGRAPH[row].ID == id && INSTRUGRAPH[row].OP == option)
            return int(row);
    }
    return -1;
}

// Unlike findInstrument(), this searches the table it is given and reports a miss through messages
// before returning -1.
int AScan(const std::array<TInstruments, 46>& table, int id, Messages& messages)
{
    // Built once, before the loop, in the same form as the row keys: 8 is searched for as "08".
    const QString wanted = twoDigits(id);
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (twoDigits(table[row].ID) == wanted)
            return int(row);
    }
    messages.information(QStringLiteral("Definition: %1 not found in definition unit.").arg(id));
    return -1;
}

// The option arrives as text, so id and option are joined into one key and compared as strings.
int AScanFG(const std::array<TInstrugraph, 21>& table, int id, const QString& option,
            Messages& messages)
{
    // The padding to two digits keeps id and option apart for ids below 100: id 3 with option "1"
    // gives "031", which matches row 4. An option of "01" gives "0301" and matches no row.
    const QString wanted = twoDigits(id) + option;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const QString key = twoDigits(table[row].ID) + QString::number(table[row].OP);
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return int(row);
    }
    // The option is free text and is filled in last, so a percent sequence inside it is not taken
    // for a placeholder.
    messages.information(QStringLiteral("Definition: %1 option: %2 not found in definition unit.")
                             .arg(id)
                             .arg(option));
    return -1;
}

} // namespace vyx
