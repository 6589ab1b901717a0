// SPDX-License-Identifier: GPL-3.0-or-later
// Time of the page file codec itself (pictures excluded) on a full page:
// every instrument once (62 fields) and 20 free texts.
#include "fullpage.h"
#include "model/messages.h"
#include "model/pagefile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

using namespace vyx;

namespace {

// Mean time of one call, loop included; `runs` must be above zero. 5000 runs in one second give
// 1e9 / 1000 / 5000 = 200 us.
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
    // Must come before the application object, which picks its platform when constructed; a value
    // set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Page page;
    bench::fillFullPage(page);
    std::printf("page: %d fields, %d texts\n", page.count(ItemKind::Field),
                page.count(ItemKind::Text));

    constexpr int Runs = 5000;
    QByteArray file;
    // The last encoding stays in `file` and is the input of the decode below, so this order
    // matters.
    const double encode = microsecondsPerRun(Runs, [&] { file = EncodePageFile(page); });
    SilentMessages messages;
    std::size_t records = 0;
    const double decode = microsecondsPerRun(Runs, [&] {
        // The check is timed too. If it failed, nothing would be decoded and the printed record
        // count would stay 0.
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
