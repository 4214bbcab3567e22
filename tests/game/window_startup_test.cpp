// The first frame a player sees: the page shown first is whole in it, in the
// chosen language and at its laid-out size, never a bare page whose pictures
// come a frame later.
#include "tests/game/windowfixture.h"

#include <QFile>
#include <QStringList>
#include <memory>

namespace cq::test
{

namespace
{

    const QByteArray kPartieEnCours = "[Parametres Jeu]\nIndexJeu=1\nNbPions=4\nNbCouleurs=6\n"
                                      "[Partie en cours]\nPartie en cours=1\nTour=2\nTemps=00:01:05\n"
                                      "Tour00=1112131421221010\nTour01=1516101010101010\nCombinaison=mbzk\n";

} // namespace

class StartupWindow : public WindowTest
{
protected:
    // Opens the window with a report of its frames; the first frame's line.
    QString premiereImage()
    {
        auto lignes = std::make_shared<QStringList>();
        w = std::make_unique<TfrmMain>(env);
        largeurPlateauPremiereImage = 0;
        w->rapportePremieresImages([this, lignes](const QString &ligne) {
            if (lignes->isEmpty())
                largeurPlateauPremiereImage = w->plateau().image()->picture().width();
            lignes->append(ligne);
        });
        w->show();
        const auto premiere = [lignes] { return lignes->filter(QStringLiteral("cq-frame 1 ")).value(0); };
        return QTest::qWaitFor([&premiere] { return !premiere().isEmpty(); }, 5000) ? premiere() : QString();
    }
    // The width the board's picture was decoded at, in the first frame.
    int largeurPlateauPremiereImage = 0;
    // How the report writes a picture as it stands now, once the start has settled.
    QString telleQuAffichee(const QString &nom) const
    {
        const auto *image = w->findChild<const ImageControl *>(nom);
        if (!image)
            return nom + QStringLiteral(" missing");
        const QString cle = image->pictureKey().isEmpty() ? QStringLiteral("picture") : image->pictureKey();
        return QStringLiteral("%1=%2:%3x%4").arg(nom, cle).arg(image->width()).arg(image->height());
    }
};

TEST_F(StartupWindow, theFirstFrameShowsThePageShownFirstWholeAtItsLaidOutSize)
{
    const QStringList accueil { QStringLiteral("ImageAccueilTitre"), QStringLiteral("ImageAccueilAide"),
        QStringLiteral("ImageAccueilOptions"), QStringLiteral("ImageAccueilJouer"),
        QStringLiteral("ImageAccueilQuitter") };
    const struct {
        const char *cas;
        QByteArray ini;
        QStringList images;
        QString boutonAide; // the help button's picture: the language shown
    } cas[] = {
        { "first start: the home page in the system's language", {}, accueil,
            QStringLiteral("en_btn_aide_normal") },
        { "a language chosen before", "[Parametres Jeu]\nIndexLangue=4\n", accueil,
            QStringLiteral("fr_btn_aide_normal") },
        { "a game in progress: the board page", kPartieEnCours, { QStringLiteral("ImagePlateau") }, {} },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        QFile::remove(env.cheminIni());
        if (!c.ini.isEmpty())
            ecritIni(c.ini);
        const QString premiere = premiereImage();
        ASSERT_FALSE(premiere.isEmpty());
        QCoreApplication::processEvents();
        for (const QString &nom : c.images)
            EXPECT_TRUE(premiere.contains(telleQuAffichee(nom))) << premiere.toStdString();
        if (!c.boutonAide.isEmpty()) {
            EXPECT_EQ(w->accueil().bouton(BoutonImage::Aide)->pictureKey(), c.boutonAide);
        }
        // The board comes decoded for its size, never a thumbnail stretched
        // until a sharper one follows.
        if (c.images.contains(QStringLiteral("ImagePlateau"))) {
            EXPECT_GE(largeurPlateauPremiereImage, w->plateau().image()->width());
        }
        ferme();
    }
}

// A second start of the game on the same settings file asks the window to
// come back: out of the task bar, maximised again if it was, in front.
TEST_F(StartupWindow, aSecondStartBringsTheWindowBackAsItWas)
{
    for (const bool maximisee : { false, true }) {
        SCOPED_TRACE(maximisee);
        ouvre();
        if (maximisee)
            w->showMaximized();
        w->showMinimized();
        ASSERT_TRUE(w->isMinimized());
        env.secondDemarrage();
        EXPECT_FALSE(w->isMinimized());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->isMaximized(), maximisee);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get(), 2000));
        // Closed, it has written the file for the last time and let it go:
        // a later call brings nothing back.
        EXPECT_TRUE(env.settingsReserves);
        w->close();
        EXPECT_FALSE(env.settingsReserves);
        env.secondDemarrage();
        EXPECT_FALSE(w->isVisible());
        w.reset();
    }
    // No window left to call.
    env.secondDemarrage();
}

} // namespace cq::test
