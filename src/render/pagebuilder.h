// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

namespace vyx {

class Page;

// Creates the items of a JSON page on an empty `page`, keeping text numbers, so
// that encoding it reproduces the page file the JSON came from. Refuses the
// first item that breaks a page rule with a message naming it.
bool buildPageFromJson(const QJsonObject& json, Page& page, QString* error);

// Why building the JSON dump of an intact page file would not give back the
// same bytes (a record the page rules refuse, or bytes this program does not
// write); empty when it gives them back.
QString dumpRebuildProblem(QByteArrayView file);

} // namespace vyx
