// Time of the page file codec itself (pictures excluded) on a full page:
// every instrument once (62 fields) and 20 free texts.
#include "model/definitions.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/itemfactory.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

using namespace vyx;

namespace {

class SilentMessages : public Messages
{
public:
    void information(const QString&) override {}
    void error(const QString&) override {}
    void warning(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    std::optional<QString> textInput(const QString&, const QString&) override { return {}; }
};

void fillFullPage(Page& page)
{
    for (const TInstruments& row : INSTRUMENTS) {
        if (!InstrumentIsGraphic(row.ID))
            page.addItem(makeNumericItem(row.ID, defaultAttributes(findInstrument(row.ID)), {}));
    }
    for (std::size_t row = 0; row < INSTRUGRAPH.size(); ++row) {
        if (page.IsFirst(INSTRUGRAPH[row].ID))
            page.addItem(makeGraphicItem(int(row), QSize(168, 168), {}));
    }
    for (int i = 0; i < MAX_TEXT_ITEMS; ++i)
        page.addItem(
            makeTextItem(i % 3, i % 2 ? 3 : 0, QByteArray("Text ") + QByteArray::number(i), {}));
}

template <typename Work> double microsecondsPerRun(int runs, Work work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1000.0 / runs;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Page page;
    fillFullPage(page);
    std::printf("page: %d fields, %d texts\n", page.count(ItemKind::Field),
                page.count(ItemKind::Text));

    constexpr int Runs = 5000;
    QByteArray file;
    const double encode = microsecondsPerRun(Runs, [&] { file = EncodePageFile(page); });
    SilentMessages messages;
    std::size_t records = 0;
    const double decode = microsecondsPerRun(Runs, [&] {
        if (isIntactPageFile(file)) {
            const PageRecords read = readPageRecords(file, messages);
            records = read.fields.size() + read.texts.size();
        }
    });
    std::printf("encode:           %8.1f us per page (aim: well under 1000 us)\n", encode);
    std::printf("check and decode: %8.1f us per page, %zu records (aim: well under 1000 us)\n",
                decode, records);
    return 0;
}
