// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QStringList>
#include <functional>
#include <vector>

namespace vyx {
class Page;
}

namespace vyx::test {

// One page the layout checks look at, the same for the checks themselves, the
// command line and the designer's count.
struct LayoutCase
{
    const char* name;
    std::function<void(Page&)> build;
    // The findings of the page as built, in order.
    QStringList findings;
    // The findings once the page was saved and opened again, when they differ:
    // the stack comes back as fields by id, then texts, and fields are numbered anew.
    QStringList reopened;
    QStringList afterReopening() const { return reopened.isEmpty() ? findings : reopened; }
};

const std::vector<LayoutCase>& layoutCases();
// The case of that name; the test fails on an unknown one.
const LayoutCase& layoutCase(const QString& name);

// A data-driven test's rows: one per case, in a column "layoutCase".
void addLayoutCaseRows();

} // namespace vyx::test

Q_DECLARE_METATYPE(const vyx::test::LayoutCase*)
