// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace vyx {

namespace {

// Where the build puts the designer's .qm files, inside the program.
const QString OwnTranslations = QStringLiteral(":/i18n");

} // namespace

Translations::Translations(const QString& language)
{
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // English is the source text. Checked first, because the loader would
    // otherwise go on down the user's list of languages to one that has a file.
    if (locale.language() == QLocale::English ||
        !install(locale, QStringLiteral("vyxpages"), OwnTranslations))
        return;
    // The toolkit's buttons and dialogs in the language found for the rest;
    // without Debian's qt6-translations-l10n they stay English.
    install(QLocale(m_installed.front()->language()), QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QStringList Translations::offered()
{
    QStringList languages;
    const QString prefix = QStringLiteral("vyxpages_");
    for (const QString& file :
         QDir(OwnTranslations)
             .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

Translations::~Translations()
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translations::install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_installed.push_back(std::move(translator));
    return true;
}

} // namespace vyx
