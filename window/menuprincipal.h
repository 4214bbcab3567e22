#pragma once

#include "game/solver.h"

#include <QObject>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace cq
{

struct TextesExtra;
struct TextesMenu;
struct TextesTitres;

// The commands of the menu bar.
enum class CommandeMenu {
    Aide,
    APropos,
    PlateauComplet,
    MeilleursScores,
    Parties,
    Telecharger,
    Records,
    Marques,
    Indice,
    Ordinateur,
};

// The menu bar: the help menu, the display menu with the game's own items
// and the computer's game, and the new-version menu, hidden until a new
// version is known. It owns its menus and items, speaks the game's language,
// shows the settings it is told, and reports the command chosen, the
// computer's settings chosen and every opening of a menu.
class MenuPrincipal : public QObject
{
    Q_OBJECT
public:
    explicit MenuPrincipal(QMenuBar *barre);

    QMenu *aide() const { return m_aide; }
    QMenu *affichage() const { return m_affichage; }
    QMenu *nouvelleVersion() const { return m_nouvelleVersion; }
    QAction *action(CommandeMenu commande) const;
    // The strength's item: low, medium, strong.
    QAction *actionForce(Strength force) const;
    QAction *actionClesJoueur() const { return m_clesJoueur; }
    QAction *separateurOrdinateur() const { return m_separateurOrdinateur; }

    void traduit(const TextesMenu *menu, const TextesTitres *titres, const TextesExtra &extra);
    // Beside an open panel window the items hide: the menus only make the panel blink.
    void montreItems(bool visibles);
    void montreMarques(bool marques);
    void montreReglagesOrdinateur(Strength force, bool clesJoueur);
    void montreNouvelleVersion();

signals:
    void commande(CommandeMenu commande);
    void forceChoisie(Strength force);
    void clesJoueurChoisies(bool clesJoueur);
    // A menu is about to drop down.
    void ouverture();

private:
    QMenu *creeMenu(QMenuBar *barre, const QString &nom, const QString &titre);
    QAction *ajoute(QMenu *menu, CommandeMenu commande, const QString &texte = {});

    QMenu *m_aide = nullptr, *m_affichage = nullptr, *m_nouvelleVersion = nullptr;
    std::array<QAction *, 10> m_actions {};
    QAction *m_separateurOrdinateur = nullptr;
    std::array<QAction *, 3> m_forces {}; // low, medium, strong
    QAction *m_clesJoueur = nullptr;
};

} // namespace cq
