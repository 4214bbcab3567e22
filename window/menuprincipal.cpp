/*
 * Builds the menu bar once, in the constructor, and afterwards only renames, checks, shows or
 * hides what was built. creeMenu makes a menu and ajoute an item, and both connect it to a signal
 * at once; ajoute also files the item under its command, where action() finds it for the later
 * calls. The strengths and the key peg setting stay outside that table, with signals of their own.
 * Items added without a text are blank until traduit runs.
 */
#include "window/menuprincipal.h"

#include "ui/textes.h"
#include "ui/textesextra.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace cq
{

namespace
{
    // The rank here is also the rank in m_forces and in the texts of traduit, so the three orders
    // must change together. Rank 1, for example, is labelled forceMoyenne and reports
    // Strength::Medium.
    constexpr Strength kForces[] = { Strength::Low, Strength::Medium, Strength::Strong };
} // namespace

// As a child of the bar, this object is deleted with it. The order of the calls is the order on
// screen, and the French texts hold until traduit replaces them.
MenuPrincipal::MenuPrincipal(QMenuBar *barre)
    : QObject(barre)
{
    m_aide = creeMenu(barre, QStringLiteral("Aide1"), QStringLiteral("Aide"));
    ajoute(m_aide, CommandeMenu::Aide, QStringLiteral("Aide"));
    ajoute(m_aide, CommandeMenu::APropos, QStringLiteral("A propos de CQ Royale"));
    m_affichage = creeMenu(barre, QStringLiteral("Affichage1"), QStringLiteral("Affichage"));
    ajoute(m_affichage, CommandeMenu::PlateauComplet, QStringLiteral("Afficher le plateau entier"));
    ajoute(m_affichage, CommandeMenu::MeilleursScores, QStringLiteral("Meilleurs Scores"));
    ajoute(m_affichage, CommandeMenu::Parties, QStringLiteral("Afficher les meilleurs jeux"));
    m_nouvelleVersion
        = creeMenu(barre, QStringLiteral("Nouvelleversion1"), QStringLiteral("Nouvelle version"));
    // The entry in the bar belongs to the menu's own action: hiding the QMenu itself would only
    // close the drop-down and leave the title in place.
    m_nouvelleVersion->menuAction()->setVisible(false);
    ajoute(m_nouvelleVersion, CommandeMenu::Telecharger, QStringLiteral("Télécharger la nouvelle version"));
    // The game's own items after the display menu's: the menus keep their order.
    ajoute(m_affichage, CommandeMenu::Records);
    // Qt flips the check on a click before it emits triggered, so the item shows the wish, not the
    // result; montreMarques sets it to the real state.
    ajoute(m_affichage, CommandeMenu::Marques)->setCheckable(true);
    ajoute(m_affichage, CommandeMenu::Indice);
    m_separateurOrdinateur = m_affichage->addSeparator();
    ajoute(m_affichage, CommandeMenu::Ordinateur);
    // A QActionGroup is exclusive by default: checking one strength unchecks the other two.
    auto *groupe = new QActionGroup(this);
    for (std::size_t i = 0; i < m_forces.size(); ++i) {
        QAction *a = m_affichage->addAction(QString());
        a->setCheckable(true);
        groupe->addAction(a);
        m_forces[i] = a;
        // triggered answers to the player's choice only, where toggled would also fire on
        // setChecked, so that montreReglagesOrdinateur can set the checks without reporting a
        // choice. The rank is captured by value because the loop variable is gone by then.
        connect(a, &QAction::triggered, this, [this, i] { emit forceChoisie(kForces[i]); });
    }
    m_clesJoueur = m_affichage->addAction(QString());
    m_clesJoueur->setCheckable(true);
    // The value passed on is the state after the click: true when the player has just checked the
    // item.
    connect(m_clesJoueur, &QAction::triggered, this, [this](bool coche) { emit clesJoueurChoisies(coche); });
}

QMenu *MenuPrincipal::creeMenu(QMenuBar *barre, const QString &nom, const QString &titre)
{
    QMenu *menu = barre->addMenu(titre);
    menu->setObjectName(nom);
    // Emitted before the menu is laid out, so whoever listens can still correct checks and
    // visibility for this opening.
    connect(menu, &QMenu::aboutToShow, this, &MenuPrincipal::ouverture);
    // Beside an open panel the help menu drops down with every item hidden.
    // Qt gives a menu with nothing to show a null size, and a window once
    // shown at a null size is never put on screen again, even with its items
    // back: the menu keeps a size of at least one pixel.
    menu->setMinimumSize(1, 1);
    return menu;
}

QAction *MenuPrincipal::ajoute(QMenu *menu, CommandeMenu commande, const QString &texte)
{
    QAction *a = menu->addAction(texte);
    // The menu owns the item and the table only points to it. Adding the same command twice would
    // leave the first item out of reach of action().
    m_actions[std::size_t(commande)] = a;
    // The parameter hides the signal of the same name, hence the explicit this-> in the lambda.
    connect(a, &QAction::triggered, this, [this, commande] { emit this->commande(commande); });
    return a;
}

QAction *MenuPrincipal::action(CommandeMenu commande) const
{
    // The enum's value is the index, with no range check: a new command needs a larger m_actions,
    // and the result is null for a command ajoute was never called with.
    return m_actions[std::size_t(commande)];
}

QAction *MenuPrincipal::actionForce(Strength force) const
{
    for (std::size_t i = 0; i < m_forces.size(); ++i)
        if (kForces[i] == force)
            return m_forces[i];
    return nullptr;
}

void MenuPrincipal::traduit(const TextesMenu *t, const TextesTitres *titres, const TextesExtra &extra)
{
    // Without texts for the language, these titles and items keep the words they had; the extra
    // texts come by reference and are set in any case.
    if (t) {
        m_aide->setTitle(QString::fromUtf8(t->aide));
        m_affichage->setTitle(QString::fromUtf8(t->affichage));
        action(CommandeMenu::PlateauComplet)->setText(QString::fromUtf8(t->plateauComplet));
        action(CommandeMenu::MeilleursScores)->setText(QString::fromUtf8(t->meilleursScores));
        action(CommandeMenu::Parties)->setText(QString::fromUtf8(t->parties));
        m_nouvelleVersion->setTitle(QString::fromUtf8(t->nouvelleVersion));
        action(CommandeMenu::Telecharger)->setText(QString::fromUtf8(t->telecharger));
    }
    action(CommandeMenu::Records)->setText(QString::fromUtf8(extra.records));
    action(CommandeMenu::Marques)->setText(QString::fromUtf8(extra.marques));
    action(CommandeMenu::Indice)->setText(QString::fromUtf8(extra.indice));
    action(CommandeMenu::Ordinateur)->setText(QString::fromUtf8(extra.ordinateur));
    const char *forces[] = { extra.forceFaible, extra.forceMoyenne, extra.forceForte };
    for (std::size_t i = 0; i < m_forces.size(); ++i)
        m_forces[i]->setText(QString::fromUtf8(forces[i]));
    m_clesJoueur->setText(QString::fromUtf8(extra.clesJoueur));
    // The help item says what its menu's title says; the about item, the
    // about panel's title.
    if (t)
        action(CommandeMenu::Aide)->setText(QString::fromUtf8(t->aide));
    if (titres)
        action(CommandeMenu::APropos)->setText(QString::fromUtf8(titres->aPropos));
}

void MenuPrincipal::montreItems(bool visibles)
{
    // Only items are touched, not the titles in the bar. Showing the download item again therefore
    // does not reveal the new-version menu, whose own action stays hidden until
    // montreNouvelleVersion.
    for (const CommandeMenu c :
        { CommandeMenu::Aide, CommandeMenu::APropos, CommandeMenu::PlateauComplet, CommandeMenu::Telecharger,
            CommandeMenu::Indice, CommandeMenu::Records, CommandeMenu::Marques, CommandeMenu::Ordinateur })
        action(c)->setVisible(visibles);
    m_separateurOrdinateur->setVisible(visibles);
    for (QAction *a : m_forces)
        a->setVisible(visibles);
    m_clesJoueur->setVisible(visibles);
}

void MenuPrincipal::montreMarques(bool marques)
{
    action(CommandeMenu::Marques)->setChecked(marques);
}

void MenuPrincipal::montreReglagesOrdinateur(Strength force, bool clesJoueur)
{
    // Each item is compared, so going from Low to Strong sets false, false, true, and a strength
    // outside the table would leave all three unchecked.
    for (std::size_t i = 0; i < m_forces.size(); ++i)
        m_forces[i]->setChecked(kForces[i] == force);
    m_clesJoueur->setChecked(clesJoueur);
}

void MenuPrincipal::montreNouvelleVersion()
{
    m_nouvelleVersion->menuAction()->setVisible(true);
}

} // namespace cq
