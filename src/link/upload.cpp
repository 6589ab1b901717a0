// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/upload.h"

#include <QDir>
#include <QFileInfo>

namespace vyx {

// Sorts the slots of a page set into pages to send, slots left alone and problem lines. A bad file
// does not stop the walk, so one plan names every such slot. Slots count from 0 in the plan and
// from 1 in the texts: slotProblemLine adds the 1, leftAsItWasLine takes a number that has it
// already.
QString slotProblemLine(int slot, const SlotFile& file)
{
    return QStringLiteral("Slot %1 cannot be written: %2 (%3: %4).")
        .arg(slot + 1)
        .arg(slotFileProblem(file.kind), QDir::toNativeSeparators(file.path), file.reason);
}

QString leftAsItWasLine(int slotNumber)
{
    return QStringLiteral("Slot %1: empty in the set, left as it was.").arg(slotNumber);
}

SetUpload planSetUpload(const PageSet& set, const PageStandIn& standIn)
{
    SetUpload plan;
    for (int slot = 0; slot < SET_SLOTS; ++slot) {
        const QString& path = set.pages[slot];
        if (path.isEmpty()) {
            plan.emptySlots << slot;
            continue;
        }
        PageUpload page{slot, QByteArray(), QFileInfo(path).fileName(), path, {}};
        // An empty `standIn` is tested first, since calling it would throw. A slot stood in for
        // never reads its file, so a missing one is no problem.
        if (const std::optional<QByteArray> shown = standIn ? standIn(slot, path) : std::nullopt) {
            page.stream = *shown;
            page.unsaved = true;
        } else {
            const SlotFile file = readSlotFile(path);
            if (file.kind != SlotFile::Kind::Page) {
                plan.problems << slotProblemLine(slot, file);
                continue;
            }
            page.stream = file.stream;
        }
        plan.pages << page;
    }
    if (plan.pages.isEmpty() && plan.problems.isEmpty())
        plan.problems << QStringLiteral("The page set names no page to upload.");
    return plan;
}

} // namespace vyx
