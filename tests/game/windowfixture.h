#pragma once

#include "tests/game/testenvironment.h"
#include "ui/controls/control.h"
#include "window/frmmain.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace cq::test
{

// Opens the real main window offscreen in a test world.
class WindowTest : public ::testing::Test
{
protected:
    void ecritIni(const QByteArray &texte)
    {
        QFile f(env.cheminIni());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }
    QByteArray litIni() const
    {
        QFile f(env.cheminIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each window is a start of the program of its own.
    TfrmMain &ouvre()
    {
        env.redemarre();
        w = std::make_unique<TfrmMain>(env);
        w->show();
        return *w;
    }
    // Sizes the window so that its client area is exactly this size.
    void client(int largeur, int hauteur)
    {
        const QSize ecart = w->size() - w->zoneClient()->size();
        w->resize(largeur + ecart.width(), hauteur + ecart.height());
        if (w->zoneClient()->size() != QSize(largeur, hauteur)) {
            // The central widget follows the window at the next layout pass.
            QCoreApplication::sendPostedEvents();
            const QSize ecart2 = w->size() - w->zoneClient()->size();
            w->resize(largeur + ecart2.width(), hauteur + ecart2.height());
        }
    }
    void ferme()
    {
        w->close();
        w.reset();
    }
    // A missing piece or button fails the test there, rather than crashing it
    // further on.
    Control *piece(const QString &nom) const
    {
        return existe(trouveParNom(w->plateau().panneau(), nom), nom);
    }
    Control *bouton(int tag) const
    {
        return existe(TrouveParTag(w->colonne().panneau(), tag), QStringLiteral("button %1").arg(tag));
    }
    static Control *existe(Control *c, const QString &nom)
    {
        if (!c)
            throw std::runtime_error("no control " + nom.toStdString());
        return c;
    }
    void clique(QWidget *c, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(c, b, {}, QPoint(2, 2)); }
    // Places a whole try on the current row with the palette and the cells.
    void joue(std::initializer_list<int> couleurs)
    {
        int col = 1;
        for (int c : couleurs) {
            clique(trouveParNom(w->plateau().panneau(), QStringLiteral("P%1").arg(c)));
            clique(piece(QStringLiteral("P%1").arg(10 * w->jeu().tour + col)));
            ++col;
        }
    }
    void valide()
    {
        QTest::mousePress(bouton(1), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(bouton(1), Qt::LeftButton, {}, QPoint(2, 2));
    }

    TestEnvironment env;
    std::unique_ptr<TfrmMain> w;
};

} // namespace cq::test
