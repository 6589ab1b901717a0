// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/userdialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vyx {

namespace {

// Functions, not constants: the filters are translated once a translator is in.
QString pageFilter()
{
    return QCoreApplication::translate("UserDialogs", "Velmora Vyx Page (*.dat)");
}

QString bitmapFilter()
{
    return QCoreApplication::translate("UserDialogs", "Page bitmap (*.bmp)");
}

QString pngFilter()
{
    return QCoreApplication::translate("UserDialogs", "Page picture, PNG (*.png)");
}

// Runs the dialog modally and is the last step of openPage, savePage and saveLog, so the dialog
// must be fully set up beforehand. A cancelled dialog and an accepted one with no file both come
// back as nullopt; callers need only test for a value.
std::optional<QString> chosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Recognises a type by comparing the whole translated filter text, so the filter must come from
// the functions above under the same translation. Text that matches neither the bitmap nor the PNG
// filter, an empty string included, counts as a page file.
SaveType typeOf(const QString& filter)
{
    if (filter == bitmapFilter())
        return SaveType::PageBitmap;
    return filter == pngFilter() ? SaveType::PagePng : SaveType::PageFile;
}

QString suffixOf(const QString& filter)
{
    return saveTypeSuffix(typeOf(filter));
}

// The phrases carry their own article because saveNameProblem puts them into the middle of a
// sentence, as %2 and %3.
QString typeName(SaveType type)
{
    switch (type) {
    case SaveType::PageBitmap:
        return QCoreApplication::translate("UserDialogs", "a page bitmap");
    case SaveType::PagePng:
        return QCoreApplication::translate("UserDialogs", "a PNG picture");
    case SaveType::PageFile:
        break;
    }
    return QCoreApplication::translate("UserDialogs", "a page file");
}

} // namespace

// The suffix has no leading dot: saveNameProblem compares it with QFileInfo::suffix(), which has
// none either, and its message adds the dot itself.
QString saveTypeSuffix(SaveType type)
{
    switch (type) {
    case SaveType::PageBitmap:
        return QStringLiteral("bmp");
    case SaveType::PagePng:
        return QStringLiteral("png");
    case SaveType::PageFile:
        break;
    }
    return QStringLiteral("dat");
}

QString saveNameProblem(const SaveChoice& choice)
{
    // Only the part after the last dot counts, in any case: "look.dat.PNG" gives "png".
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    // A new SaveType has to be added to this list by hand, or names with its ending pass
    // unnoticed.
    for (const SaveType other : {SaveType::PageFile, SaveType::PageBitmap, SaveType::PagePng}) {
        // Only the ending of a different known type is a problem. "look.png" as PageFile skips
        // PageFile, fails against "bmp" and matches "png"; "look.txt" or a bare "look" matches
        // nothing and is accepted. The four texts go into one arg() call, so a "%2" inside the
        // file name is not taken for a placeholder.
        if (other != choice.type && suffix == saveTypeSuffix(other))
            return QCoreApplication::translate(
                       "UserDialogs",
                       "%1 is the name of %2, but %3 was chosen. Nothing was saved: choose the "
                       "type that fits the name, or a name ending in .%4.")
                .arg(QFileInfo(choice.path).fileName(), typeName(other), typeName(choice.type),
                     saveTypeSuffix(choice.type));
    }
    return QString();
}

std::optional<QString> QtFileDialogs::openPage(const QString& folder)
{
    QFileDialog dialog(m_parent,
                       QCoreApplication::translate("UserDialogs", "Open Velmora Vyx Page"), folder,
                       pageFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Limits the choice to one file that exists, which is why chosenFile can take the first entry.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<SaveChoice> QtFileDialogs::savePage(const QString& folder, const QString& name)
{
    QFileDialog dialog(m_parent,
                       QCoreApplication::translate("UserDialogs", "Save Velmora Vyx Page"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({pageFilter(), bitmapFilter(), pngFilter()});
    // Sets the suffix for the filter listed first, which is the one selected at the start;
    // filterSelected reports only later changes. Keep this in step with the order of the filters
    // above.
    dialog.setDefaultSuffix(suffixOf(pageFilter()));
    dialog.selectFile(name);
    // A name typed without an extension gets the one of the chosen type, so a
    // bitmap is never saved under ".dat".
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    const std::optional<QString> path = chosenFile(dialog);
    if (!path)
        return std::nullopt;
    // The filter is read after the dialog has closed, so it is the final choice. Path and type can
    // still disagree, as the default suffix is not added to a name that already has one;
    // saveNameProblem detects that, and it is not called here.
    return SaveChoice{*path, typeOf(dialog.selectedNameFilter())};
}

std::optional<QString> QtFileDialogs::saveLog(const QString& folder)
{
    // The log itself stays English: support reads it.
    QFileDialog dialog(
        m_parent, QCoreApplication::translate("UserDialogs", "Save VyxPagesConfigurator log file"),
        folder, QCoreApplication::translate("UserDialogs", "Text file (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // With a single filter the suffix never changes, so no filterSelected connection is needed as
    // in savePage.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    return chosenFile(dialog);
}

void BoxMessages::information(const QString& text)
{
    QMessageBox::information(m_parent, QCoreApplication::translate("UserDialogs", "Information"),
                             text);
}

void BoxMessages::error(const QString& text)
{
    QMessageBox::critical(m_parent, QCoreApplication::translate("UserDialogs", "Error"), text);
}

void BoxMessages::warning(const QString& text)
{
    QMessageBox::warning(m_parent, QCoreApplication::translate("UserDialogs", "Warning"), text);
}

bool BoxMessages::confirm(const QString& text)
{
    // No is the default button, so pressing Enter straight away does not confirm. Any result but
    // Yes gives false.
    return QMessageBox::question(
               m_parent, QCoreApplication::translate("UserDialogs", "Confirmation"), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

Messages::SaveAnswer BoxMessages::askToSave(const QString& text)
{
    switch (QMessageBox::question(
        m_parent, QCoreApplication::translate("UserDialogs", "Unsaved changes"), text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    // Covers Cancel and any other result, so only an explicit Save or Discard lets the caller go
    // on.
    default:
        return SaveAnswer::Cancel;
    }
}

Messages::DiskAnswer BoxMessages::askAboutChangedFile(const QString& text)
{
    // Starts with no standard buttons because both answers have their own wording; the box owns
    // the buttons added below.
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("UserDialogs", "File changed elsewhere"), text,
                    QMessageBox::NoButton, m_parent);
    QPushButton* keep = box.addButton(QCoreApplication::translate("UserDialogs", "Keep my changes"),
                                      QMessageBox::RejectRole);
    QPushButton* load = box.addButton(QCoreApplication::translate("UserDialogs", "Load the file"),
                                      QMessageBox::AcceptRole);
    box.setDefaultButton(keep);
    // Escape or closing the window counts as keeping the changes, so dismissing the question never
    // loads the file.
    box.setEscapeButton(keep);
    box.exec();
    // Custom buttons are told apart by pointer, not by the result of exec().
    return box.clickedButton() == load ? DiskAnswer::LoadFile : DiskAnswer::KeepShown;
}

std::optional<QString> BoxMessages::textInput(const QString& caption, const QString& prompt,
                                              const QString& current)
{
    // Tells a cancelled box from an accepted empty text: the first gives nullopt, the second an
    // empty string.
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, current, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace vyx
