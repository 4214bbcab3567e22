/*
 * Queues functions that make dialogs and runs them in order of request. Each request or closing
 * schedules a try from the event loop, which leaves the queue untouched while a dialog is open or
 * a step is under way.
 */
#include "window/filedialogues.h"

#include <QDialog>
#include <QTimer>

namespace cq
{

FileDialogues::FileDialogues(QObject *parent, std::function<bool()> occupe)
    : QObject(parent)
    , m_occupe(std::move(occupe))
{
}

void FileDialogues::demandeDialogue(Creation creation)
{
    m_enAttente.push_back(std::move(creation));
    QTimer::singleShot(0, this, &FileDialogues::ouvreDialogueSuivant);
}

QDialog *FileDialogues::ouvert() const
{
    return m_dialogue;
}

void FileDialogues::ouvreDialogueSuivant()
{
    if (m_dialogue || m_occupe() || m_enAttente.empty())
        return;
    QDialog *d = m_enAttente.front()();
    m_enAttente.pop_front();
    m_dialogue = d;
    connect(d, &QDialog::finished, this, [this] {
        m_dialogue = nullptr;
        // Deferred, so the closing dialog's handlers return before the next one opens.
        QTimer::singleShot(0, this, &FileDialogues::ouvreDialogueSuivant);
    });
    d->open();
}

} // namespace cq
