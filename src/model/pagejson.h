// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

namespace vyx {

struct PageRecords;

// The JSON form of a page file's records (what `vyxpages-cli dump` writes).
QJsonObject pageRecordsToJson(const PageRecords& records);

} // namespace vyx
