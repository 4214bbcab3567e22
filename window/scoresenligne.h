#pragma once

#include "game/categories.h"
#include "online/replies.h"
#include "online/requests.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace cq
{

class Environment;
class FileDialogues;
class Session;
class TFormParties;
class TFormScore;

// A selection of the best games dialog: the category and the game choice's
// row that holds it.
struct SelectionParties {
    CategorieScore categorie;
    int indexJeu = kIndexJeuParDefaut;
};

// The best game of the last best score reply, with the selection it answers.
struct PartieAutreJoueur {
    SelectionParties selection;
    MeilleurScore score;
};

// The online scores: the check of a won game and the score dialogs it
// brings, the best games dialog and its requests, and the score table. It
// keeps the won game as it was sent and the last best game replied; the
// dialogs take their turn in the window's queue. It reports the player's
// wish to see the best game shown.
class ScoresEnLigne : public QObject
{
    Q_OBJECT
public:
    struct Contexte {
        QWidget *fenetre; // the dialogs' parent
        Environment &env;
        const Session &session;
        FileDialogues &dialogues;
        std::function<int()> langue; // the game's language
        std::function<bool()> occupe; // a step under way
    };
    explicit ScoresEnLigne(Contexte contexte);

    // Asks the server whether the game just won is a best of its category.
    void VerifieMeilleurScore();
    void reponseVerification(const QStringList &lignes);
    TFormScore *OuvreFormScore(DialogueScore dialogue, const PartieGagnee &gagnee);
    // Files a result of the score dialog.
    void UpdateScore(const EnvoiScore &envoi);

    void OuvreMeilleuresParties();
    // The best of the best games dialog's selection.
    void RecupereMeilleurScore(const TFormParties &dialogue);
    void reponseMeilleurScore(const QStringList &lignes);
    const std::optional<PartieAutreJoueur> &partieAutreJoueur() const { return m_partieAutreJoueur; }

    // The score table's page, in the game's language.
    void ActionMeilleursScoresExecute(const QString &prefixeLangue);

signals:
    void partieDemandee();

private:
    Contexte m_c;
    // The won game of the last score check, as it was sent.
    std::optional<PartieGagnee> m_partieGagnee;
    // The selection of the best score request on its way.
    std::optional<SelectionParties> m_selectionDemandee;
    std::optional<PartieAutreJoueur> m_partieAutreJoueur;
    QPointer<TFormParties> m_formParties;
};

} // namespace cq
