#pragma once

#include "tests/game/windowfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>

namespace cq::test
{

// The code 1 2 3 4 with the default options (holes and repeats refused).
inline const std::deque<int> kCode1234 = { 0, 1, 2, 3 };

class ExtrasWindow : public WindowTest
{
protected:
    void SetUp() override { env.random.values = kCode1234; }
    void ouvrePlateau()
    {
        ouvre();
        client(600, 800);
        w->AffichePage(cq::Page::Plateau);
    }
    // A key as the window gets it from the keyboard, through the application.
    void touche(int key, bool repetee = false)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), repetee);
        QApplication::sendEvent(w.get(), &e);
    }
    // A try typed in: a colour, then Space to put it and move right; 0 is a hole.
    void tape(const std::vector<int> &couleurs)
    {
        for (int c : couleurs) {
            if (c == 0) {
                touche(Qt::Key_Backspace);
                touche(Qt::Key_Right);
            } else {
                touche(Qt::Key_0 + c % 10);
                touche(Qt::Key_Space);
            }
        }
    }
    // The same try clicked: the palette, then the cell (a right click for a hole).
    void joueRangee(const std::vector<int> &couleurs)
    {
        int col = 1;
        for (int c : couleurs) {
            Control *cellule = piece(QStringLiteral("P%1").arg(10 * w->jeu().tour + col++));
            if (c == 0) {
                clique(cellule, Qt::RightButton);
                continue;
            }
            clique(trouveParNom(w->plateau().panneau(), QStringLiteral("P%1").arg(c)));
            clique(cellule);
        }
    }
    // What every piece of the board and the strip shows, by name.
    QMap<QString, QString> etat() const
    {
        QMap<QString, QString> e;
        for (QWidget *panel :
            { static_cast<QWidget *>(w->plateau().panneau()), static_cast<QWidget *>(w->plateau().bande()) })
            for (Control *c : enfants(panel))
                e[c->name()] = c->hint();
        e[QStringLiteral("tour")] = QString::number(w->jeu().tour);
        e[QStringLiteral("couleur")] = QString::number(w->jeu().couleur);
        e[QStringLiteral("partieEnCours")] = QString::number(w->jeu().partieEnCours);
        return e;
    }
    QString rangee(int r) const
    {
        QString s;
        for (int col = 1; col <= w->jeu().nbPions; ++col)
            s += piece(QStringLiteral("P%1").arg(10 * r + col))->hint() + QLatin1Char(' ');
        return s.trimmed();
    }
    QString cheminExtra() const { return env.dossier.filePath(QStringLiteral("CQRoyale-extra.ini")); }
};

} // namespace cq::test
