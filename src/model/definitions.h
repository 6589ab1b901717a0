// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vyx {

class Messages;

// Instrument identifiers: an item's Tag and the index of its record in the page file.
enum : std::int8_t
{
    DIS_VARIO_BARGRAPH = 0,
    DIS_ALTIMETRO_RULLO = 1,
    DIS_ANEM_GS_BARGRAPH = 2,
    DIS_BUSSOLA_RULLO = 3,
    DIS_BUSSOLA_CIRCOLARE = 4,
    DIS_GMETER_BARGRAPH = 5,
    DIS_HSI = 6,
    DIS_PLOTTER = 7,
    DIS_WIND = 8,
    DIS_ICONA_NAV_DIR = 9,
    DIS_ICONA_BATTERIA = 10,
    DIS_ICONA_GPS = 11,
    DIS_ICONA_REC = 12,
    DIS_ICONA_VOLUME = 13,
    DIS_ICONA_BT = 14,
    DIS_MAPPA = 15,
    DIS_VOLT = 16,
    DIS_LAT_LON = 17,
    DIS_INFO_ROUTE = 18,
    DIS_PRESS = 19,
    DIS_ANEM = 20,
    DIS_GS = 21,
    DIS_STS = 22,
    DIS_VARIO = 23,
    DIS_VARIO_INTEG = 24,
    DIS_VARIO_NETTO = 25,
    DIS_ALT1 = 26,
    DIS_ALT2 = 27,
    DIS_ALT3 = 28,
    DIS_AGPS = 29,
    DIS_HW1 = 30,
    DIS_HWA = 31,
    DIS_DST0 = 32,
    DIS_DST1 = 33,
    DIS_DSTA = 34,
    DIS_DSTT = 35,
    DIS_EFF_GND = 36,
    DIS_EFR1 = 37,
    DIS_EFRA = 38,
    DIS_TRK = 39,
    DIS_BRG0 = 40,
    DIS_BRG1 = 41,
    DIS_BRGT = 42,
    DIS_RTC = 43,
    DIS_CHRONO = 44,
    DIS_ESTART = 45,
    DIS_CDNS = 46,
    DIS_ETE1 = 47,
    DIS_ETEA = 48,
    DIS_TIMS = 49,
    DIS_TIM1 = 50,
    DIS_TIMA = 51,
    DIS_GMETER = 52,
    DIS_ROLL = 53,
    DIS_PITCH = 54,
    DIS_YAW = 55,
    DIS_HEAD = 56,
    DIS_AGL = 57,
    DIS_DST_CTR = 58,
    DIS_H_CTR = 59,
    DIS_THERMAL_ASSIST = 60,
    DIS_DST_XTE = 61,
    DIS_ALTI_QNE = 62,
    DIS_ALTI_FL = 63,
};

// Attribute codes of numeric fields.
enum : std::int8_t
{
    REVERSE_OFF = 0,
    REVERSE_ON = 1
};
enum : std::int8_t
{
    CORNICE_OFF = 0,
    CORNICE_SQR = 1,
    CORNICE_RND = 2
};
enum : std::int8_t
{
    WIDTH_3CHR = 3,
    WIDTH_4CHR = 4,
    WIDTH_8CHR = 8
};
enum : std::int8_t
{
    LAB_OFF = 0,
    LAB_LEFT = 1,
    LAB_TOP = 2
};
enum : std::int8_t
{
    ARIAL_BOLD_14 = 0,
    ARIAL_BOLD_18 = 1,
    ARIAL_BOLD_26 = 2,
    ARIAL_BOLD_48 = 3,
    ARIAL_BOLD_72 = 4,
    FONT_TAV_13 = 5,
    FONT_TAV_23 = 6,
    FONT_TAV_24 = 7,
};

// A catalog position of 999 leaves that axis free.
constexpr std::int32_t FREE_POS = 999;

struct TInstruments
{
    std::uint8_t ID;
    std::uint8_t FON;
    std::uint8_t WID;
    std::uint8_t REV;
    std::uint8_t BOR;
    std::uint8_t LBL;
    std::int32_t POSX;
    std::int32_t POSY;
    std::uint8_t REVEN;
    std::uint8_t BOREN;
    std::uint8_t LABE;
    std::uint8_t SIZE;
};

struct TInstrugraph
{
    std::uint8_t ID;
    std::uint8_t OP;
    std::int32_t POSX;
    std::int32_t POSY;
    std::int32_t MINW, MAXW, DEFW;
    std::int32_t MINH, MAXH, DEFH;
    bool LOCK;
    const char* TXT;
};

struct TPages
{
    std::uint8_t ID;
    const char* NAME;
    std::uint8_t ADDR;
};

extern const std::array<TInstruments, 46> INSTRUMENTS;
extern const std::array<TInstrugraph, 21> INSTRUGRAPH;
// NAME is English, as the instrument, the log and the command line name the slot.
extern const std::array<TPages, 12> PAGES;
// The slot's name (0 based) in the language of the translation installed, for
// the designer's windows: English where none is (the command line).
QString slotName(int slot);

bool InstrumentIsGraphic(std::uint8_t id);

// Row index of the instrument, or -1 after telling the user it is not in the catalog.
int AScan(const std::array<TInstruments, 46>& table, int id, Messages& messages);
// Row index of the (id, option) pair, or -1 after telling the user.
int AScanFG(const std::array<TInstrugraph, 21>& table, int id, const QString& option,
            Messages& messages);

// "DIS_VARIO" for 23; empty outside 0..63.
QString instrumentName(int id);

// The same lookups without a message, for callers that validate input themselves.
int findInstrument(int id);
int findInstrugraph(int id, int option);

} // namespace vyx
