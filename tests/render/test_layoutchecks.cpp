// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/messages.h"
#include "model/page.h"
#include "model/pagefile.h"
#include "render/layoutchecks.h"
#include "render/pageloader.h"
#include "support/layoutcases.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace vyx;
using vyx::test::addLayoutCaseRows;
using vyx::test::LayoutCase;
using vyx::test::layoutCase;

namespace {

// Runs the layout checks over shared cases and compares the texts, order and JSON form of what
// they find. Each shared case is checked on a freshly built page, after items are moved and
// rechecked, and after the page is encoded and decoded again. The other tests build the one case
// named here, so this text has to match a name that layoutCase() can look up. Every test fills its
// own Page, so no page state passes between them.
const QString SwappingCase = QStringLiteral("field over the thermal assist, order changes");

QStringList textsOf(const std::vector<LayoutFinding>& findings)
{
    QStringList texts;
    for (const LayoutFinding& finding : findings)
        texts << finding.text;
    return texts;
}

} // namespace

class TestLayoutChecks : public QObject
{
    Q_OBJECT
private slots:
    void findings_data() { addLayoutCaseRows(); }
    void findings();
    void findingsAfterReopening_data() { addLayoutCaseRows(); }
    void findingsAfterReopening();
    void overlapNamesUpperItemFirst();
    void checkingLeavesThePageAlone();
    void jsonForm();
};

void TestLayoutChecks::findings()
{
    // The fetched pointer hides the layoutCase() lookup function for the rest of this body.
    QFETCH(const LayoutCase*, layoutCase);
    Page page;
    layoutCase->build(page);
    const std::vector<LayoutFinding> found = checkLayout(page);
    QCOMPARE(textsOf(found), layoutCase->findings);

    // Checked again after items moved, as a drag does: what a whole check
    // finds, in its order, for each item moved alone and for all of them.
    std::vector<PageItem*> all;
    for (const auto& item : page.items())
        all.push_back(item.get());
    std::vector<std::vector<PageItem*>> moves;
    for (PageItem* item : all)
        moves.push_back({item});
    moves.push_back(all);
    for (const QPoint by : {QPoint(13, 7), QPoint(-200, 0), QPoint(0, 0)}) {
        for (const auto& moved : moves) {
            // Built while the items still stand in their old places, so recheck() has to replace
            // outdated results instead of starting from correct ones.
            LayoutFindings findings(page);
            for (PageItem* item : moved) {
                item->left += by.x();
                item->top += by.y();
            }
            findings.recheck(page, {moved.begin(), moved.end()});
            QCOMPARE(textsOf(findings.all()), textsOf(checkLayout(page)));
            // Moved back by the same offset, so that each round starts from the case's own layout.
            for (PageItem* item : moved) {
                item->left -= by.x();
                item->top -= by.y();
            }
        }
    }
}

void TestLayoutChecks::findingsAfterReopening()
{
    QFETCH(const LayoutCase*, layoutCase);
    Page page;
    layoutCase->build(page);
    QVERIFY(encodingFault(page).isEmpty());
    Page reopened;
    SilentMessages quiet;
    DecodePageFile(EncodePageFile(page), reopened, quiet);
    QCOMPARE(reopened.items().size(), page.items().size());
    QCOMPARE(textsOf(checkLayout(reopened)), layoutCase->afterReopening());
}

void TestLayoutChecks::overlapNamesUpperItemFirst()
{
    Page page;
    layoutCase(SwappingCase).build(page);
    const std::vector<LayoutFinding> findings = checkLayout(page);
    // Comes before the element checks because a failed QCOMPARE leaves the test, so findings[0] is
    // not read from an empty vector.
    QCOMPARE(findings.size(), std::size_t(1));
    QCOMPARE(findings[0].check, LayoutCheck::Overlap);
    QCOMPARE(findings[0].items, QStringList({"VF02", "VF01"}));
    QVERIFY(findings[0].reopenSwapsOrder);
}

void TestLayoutChecks::checkingLeavesThePageAlone()
{
    Page page;
    layoutCase(SwappingCase).build(page);
    page.setModified(false);
    // QImage shares its pixels until one copy is written to, so this copy keeps the old picture
    // even if the item's own is painted on later.
    const QImage before = page.items().front()->picture;
    PageItem* selected = page.selected();
    checkLayout(page);
    QVERIFY(!page.isModified());
    QCOMPARE(page.selected(), selected);
    QCOMPARE(page.items().front()->picture, before);
}

void TestLayoutChecks::jsonForm()
{
    Page page;
    layoutCase(SwappingCase).build(page);
    // The back item starts ten pixels above MAXY and runs past it, which gives one off-page
    // finding in place of the overlap.
    page.items().back()->top = MAXY - 10;
    const QJsonArray json = layoutFindingsToJson(checkLayout(page));
    QCOMPARE(json.size(), 1); // moved apart: only off the page now
    const QJsonObject offPage = json.at(0).toObject();
    QCOMPARE(offPage.value("check").toString(), QStringLiteral("off-page"));
    QCOMPARE(offPage.value("items").toArray(), QJsonArray({"VF02"}));
    QCOMPARE(offPage.value("text").toString(),
             QStringLiteral("VF02 Altimeter 1 is partly off the page"));
    // Tests for the key itself, since reading an absent key with toBool() would also give false.
    QVERIFY(!offPage.contains("reopenSwapsOrder"));

    Page overlapping;
    layoutCase(SwappingCase).build(overlapping);
    const QJsonObject overlap = layoutFindingsToJson(checkLayout(overlapping)).at(0).toObject();
    QCOMPARE(overlap.value("check").toString(), QStringLiteral("overlap"));
    QCOMPARE(overlap.value("items").toArray(), QJsonArray({"VF02", "VF01"}));
    QCOMPARE(overlap.value("reopenSwapsOrder").toBool(), true);
}

QTEST_MAIN(TestLayoutChecks)
#include "test_layoutchecks.moc"
