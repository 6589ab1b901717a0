// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editcommand.h"

#include "model/itemnames.h"

#include <QCoreApplication>

namespace vyx {

// Names the item of a history command by kind and number, and bundles such commands into one step.
// item() looks the pair up in the page on every call, so no pointer has to survive a removal.
// GroupEdit plays its edits forwards or backwards and compares the same pairs before it merges.
EditCommand::EditCommand(Page& page, const PageItem& item, const QString& verb)
    : m_page(page), m_itemKind(item.kind), m_number(item.number)
{
    // A pattern, so that a language can put the item where its grammar wants it.
    setText(QCoreApplication::translate("EditCommand", "%1 %2", "the verb, then the item")
                .arg(verb, itemCaption(item)));
}

PageItem* EditCommand::item() const
{
    return m_page.find(m_itemKind, m_number);
}

bool EditCommand::editsSameItem(const EditCommand& other) const
{
    return other.m_itemKind == m_itemKind && other.m_number == m_number;
}

GroupEdit::GroupEdit(const QString& text, int mergeId) : m_mergeId(mergeId)
{
    setText(text);
}

std::vector<PageItem*> GroupEdit::items() const
{
    std::vector<PageItem*> items;
    for (const auto& edit : m_edits) {
        // An edit whose item is off the page is skipped, so the result can be shorter than size().
        if (PageItem* item = edit->item())
            items.push_back(item);
    }
    return items;
}

void GroupEdit::redo()
{
    for (const auto& edit : m_edits)
        edit->redo();
}

void GroupEdit::undo()
{
    for (auto edit = m_edits.rbegin(); edit != m_edits.rend(); ++edit)
        (*edit)->undo();
}

bool GroupEdit::mergeWith(const QUndoCommand* other)
{
    // QUndoStack offers a command for merging only when both ids are equal and not -1, which this
    // cast relies on.
    const auto* next = static_cast<const GroupEdit*>(other);
    if (next->m_edits.size() != m_edits.size())
        return false;
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        if (!m_edits[i]->editsSameItem(*next->m_edits[i]))
            return false;
    }
    bool merged = true;
    // The call stands left of && so that a refusal by one edit does not keep the later ones from
    // merging.
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        merged = m_edits[i]->mergeWith(next->m_edits[i].get()) && merged;
    return merged;
}

} // namespace vyx
