// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/messages.h"

#include <QString>
#include <optional>

class QWidget;

namespace vyx {

enum class SaveType
{
    PageFile,
    PageBitmap,
    PagePng
};

struct SaveChoice
{
    QString path;
    SaveType type = SaveType::PageFile;
};

// The ending a saved file of `type` has: "dat", "bmp", "png".
QString saveTypeSuffix(SaveType type);
// Why `choice` is not saved as it stands: its name ends like another type's
// ("look.png" as a page file); empty when name and type agree.
QString saveNameProblem(const SaveChoice& choice);

// The window's file dialogs. The designer shows real dialogs; tests answer them
// from a script, so no modal dialog ever waits for a user in a test.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // "Open Velmora Vyx Page" in `folder`; nothing when cancelled.
    virtual std::optional<QString> openPage(const QString& folder) = 0;
    // "Save Velmora Vyx Page" in `folder` proposing `name`; the chosen file type
    // comes back with the path.
    virtual std::optional<SaveChoice> savePage(const QString& folder, const QString& name) = 0;
    // "Save VyxPagesConfigurator log file" in `folder`.
    virtual std::optional<QString> saveLog(const QString& folder) = 0;
};

class QtFileDialogs : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget* parent) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    std::optional<QString> openPage(const QString& folder) override;
    std::optional<SaveChoice> savePage(const QString& folder, const QString& name) override;
    std::optional<QString> saveLog(const QString& folder) override;

private:
    QWidget* m_parent;
};

// Modal message boxes and the input box.
class BoxMessages : public Messages
{
public:
    explicit BoxMessages(QWidget* parent) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void information(const QString& text) override;
    void error(const QString& text) override;
    void warning(const QString& text) override;
    bool confirm(const QString& text) override;
    std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                     const QString& current) override;
    SaveAnswer askToSave(const QString& text) override;
    DiskAnswer askAboutChangedFile(const QString& text) override;

private:
    QWidget* m_parent;
};

} // namespace vyx
