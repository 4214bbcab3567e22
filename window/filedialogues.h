#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

class QDialog;

namespace cq
{

// The window's dialogs (the score dialogs, the best games, the records, the
// download) open one at a time, each once the last has closed, and never in
// the middle of a step that lets events run: each is made only when its turn
// comes.
class FileDialogues : public QObject
{
    Q_OBJECT
public:
    using Creation = std::function<QDialog *()>;

    // occupe tells whether a step is under way.
    FileDialogues(QObject *parent, std::function<bool()> occupe);

    void demandeDialogue(Creation creation);
    // Opens the next dialog if its turn has come: called again when a dialog
    // closes and when a step ends.
    void ouvreDialogueSuivant();
    bool enAttente() const { return !m_enAttente.empty(); }
    // The dialog open, if any.
    QDialog *ouvert() const;

private:
    std::function<bool()> m_occupe;
    std::deque<Creation> m_enAttente;
    QPointer<QDialog> m_dialogue;
};

} // namespace cq
