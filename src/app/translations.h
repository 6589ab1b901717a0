// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace vyx {

// The designer's own translation and the toolkit's, installed into the
// application for the life of the object. The command line never makes one:
// its output stays English for scripts and support.
class Translations
{
public:
    // `language` as the settings give it: empty for the system's language,
    // "en" for English, or a locale name such as "de".
    explicit Translations(const QString& language);
    ~Translations();
    // The languages the designer ships a translation for ("de", "fr"),
    // English aside.
    static QStringList offered();

    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    bool install(const QLocale& locale, const QString& name, const QString& folder);

    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

} // namespace vyx
