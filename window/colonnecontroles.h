#pragma once

#include "ui/boutons.h"

#include <QObject>
#include <QString>
#include <array>

namespace cq
{

class ImageCollection;
class ImageControl;
class Panel;
struct TextesControles;

// The control column beside the board: the try and the clock with their
// titles, the five buttons (validate, play or stop, options, game choice,
// quit) and the help line under them. It owns these controls, lays them out,
// knows each button's help in the game's language, and reports every press,
// release and pass of the pointer over a button.
class ColonneControles : public QObject
{
    Q_OBJECT
public:
    ColonneControles(QWidget *parent, const ImageCollection &images);

    Panel *panneau() const { return m_panneau; }
    Panel *essai() const { return m_essai; }
    Panel *tour() const { return m_tour; }
    Panel *temps() const { return m_temps; }
    Panel *compteur() const { return m_compteur; }
    Panel *aide() const { return m_aide; }
    // A button, once the buttons are made.
    ImageControl *bouton(BoutonColonne bouton) const;

    // The five buttons, idle, where the column's size puts them.
    void creeBoutons();
    // A button's picture: idle or pressed; the play button's stop while a game runs.
    void montreBouton(BoutonColonne bouton, bool partieEnCours, bool enfonce);
    void traduit(const TextesControles &textes);
    // What a button does, as its help line says it.
    QString texteAide(BoutonColonne bouton, bool partieEnCours) const;
    // The texts, the help line and the buttons laid out for the column's size.
    void ajuste();

signals:
    void presse(BoutonColonne bouton);
    void relache(BoutonColonne bouton);
    void survole(BoutonColonne bouton);
    void quitte(BoutonColonne bouton);

private:
    const ImageCollection &m_images;
    Panel *m_panneau = nullptr;
    Panel *m_essai = nullptr, *m_tour = nullptr, *m_temps = nullptr, *m_compteur = nullptr, *m_aide = nullptr;
    std::array<ImageControl *, kNbBoutonsColonne> m_boutons {};
    // The help of validate, play, stop, options, game choice and quit.
    std::array<QString, 6> m_aides;
};

} // namespace cq
