// SPDX-License-Identifier: GPL-3.0-or-later
// The page-file check and the decoder. Any bytes are checked without a crash;
// then, with their digest made to match, they are decoded as the designer and
// info do, and the round trips must hold:
// - dump then build: the builder accepts what the decoder read, unless the page
//   rules refuse it (a position off the page, a size outside its limits, a
//   free text that is empty, too long, wider than the page or shows nothing);
// - decode then encode: the loader's items and the builder's items of the same
//   records encode to the same bytes;
// - what build writes is its own fixed point: dumped and built again, unchanged.
#include "fuzzsupport.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "model/pagejson.h"
#include "render/pagebuilder.h"
#include "render/pageloader.h"

using namespace vyx;
using vyx::fuzz::require;

namespace {

// The refusals the page rules make of a page the decoder reads.
bool pageRuleRefusal(const QString& error)
{
    static const char* const refusals[] = {"does not lie inside the page", " is outside ",
                                           "the text must be 1 to", "wider than the page",
                                           "the text has no character that can be shown"};
    for (const char* refusal : refusals) {
        if (error.contains(QLatin1String(refusal)))
            return true;
    }
    return false;
}

bool hasFillerText(const PageRecords& records)
{
    for (const TextRecord& text : records.texts) {
        if (text.number > MAX_TEXT_ITEMS)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input = fuzz::bytesOf(data, size);
    if (isIntactPageFile(input))
        require(digestMatches(input), "an intact file has a matching digest");

    QByteArray file = input.first(qMin<qsizetype>(input.size(), PAGE_BYTES)).toByteArray();
    file = file.leftJustified(PAGE_BYTES, char(EMPTY_BYTE));
    file += pageDigest(file);
    require(isIntactPageFile(file), "a page with its digest is intact");

    fuzz::CountingMessages messages;
    Page shown;
    DecodePageFile(file, shown, messages);
    require(EncodePageFile(shown).size() == PAGE_FILE_BYTES, "a decoded page encodes whole");

    const PageRecords records = readPageRecords(file, messages);
    Page built;
    QString error;
    if (!buildPageFromJson(pageRecordsToJson(records), built, &error)) {
        require(pageRuleRefusal(error), "build refuses only what the page rules refuse");
        return 0;
    }
    const QByteArray rebuilt = EncodePageFile(built);
    require(dumpRebuildProblem(rebuilt).isEmpty(), "what build writes, build writes again");

    if (!hasFillerText(records)) {
        Page loaded;
        require(addRecordsToPage(records, loaded, true), "the loader takes every record");
        require(EncodePageFile(loaded) == rebuilt, "loader and builder encode alike");
    }
    if (messages.count == 0 && dumpRebuildProblem(file).isEmpty())
        require(rebuilt == file, "a file info accepts silently comes back from its dump");
    return 0;
}
