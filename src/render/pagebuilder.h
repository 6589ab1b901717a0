#pragma once

#include <QJsonObject>
#include <QString>

namespace vyx {

class Page;

// Creates the items of a JSON page on an empty `page`, keeping text numbers, so
// that encoding it reproduces the page file the JSON came from. Refuses the
// first item that breaks a page rule with a message naming it.
bool buildPageFromJson(const QJsonObject& json, Page& page, QString* error);

} // namespace vyx
