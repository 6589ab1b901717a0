// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON builder: any input is refused or built quickly and in little
// memory (the run's time and allocation limits hold it to that), and a built
// page is canonical: its dump builds the very same bytes.
#include "fuzzsupport.h"
#include "model/definitions.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/pagebuilder.h"

#include <QJsonDocument>

#include <utility>

using namespace vyx;
using vyx::fuzz::require;

namespace {

// The axes the catalog leaves to the page; a fixed one is taken as it is.
std::pair<bool, bool> freeAxes(const PageItem& item)
{
    if (item.isText())
        return {true, true};
    const int id = int(item.tag);
    if (item.isGraphic()) {
        const TInstrugraph& row = INSTRUGRAPH[std::size_t(findInstrugraph(id, item.hint.toInt()))];
        return {row.POSX == FREE_POS, row.POSY == FREE_POS};
    }
    const TInstruments& row = INSTRUMENTS[std::size_t(findInstrument(id))];
    return {row.POSX == FREE_POS, row.POSY == FREE_POS};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // vyxpages-cli build reads no more than this.
    if (size > 1024 * 1024)
        return 0;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    Page page;
    QString error;
    if (!buildPageFromJson(document.object(), page, &error)) {
        require(!error.isEmpty(), "a refusal says why");
        return 0;
    }
    for (const auto& item : page.items()) {
        const auto [xFree, yFree] = freeAxes(*item);
        require(!xFree || (item->left >= 0 && item->left + item->width() <= MAXX),
                "a built item lies inside the page width");
        require(!yFree || (item->top >= 0 && item->top + item->height() <= MAXY),
                "a built item lies inside the page height");
    }
    const QByteArray file = EncodePageFile(page);
    require(dumpRebuildProblem(file).isEmpty(), "a built page comes back from its dump");
    return 0;
}
