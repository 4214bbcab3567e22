// Start-up from settings files the game never writes: a stored game that
// cannot be resumed, a window size or place out of reach, a file saved by an
// editor.
#include "game/gametext.h"
#include "tests/game/windowfixture.h"

#include <QDir>

namespace cq::test
{

using StoredSettingsWindow = WindowTest;

namespace
{

    // A running 4-peg game with one validated row, its row cursor and code
    // replaced by the values of the case.
    QByteArray partieStockee(const char *tour, const std::string &combinaison)
    {
        return QByteArray("[Partie en cours]\nPartie en cours=1\nTour=") + tour
            + "\nTemps=00:03:00\nTour00=1112131421221010\nCombinaison="
            + QByteArray::fromStdString(combinaison) + "\n";
    }

} // namespace

TEST_F(StoredSettingsWindow, aStoredGameTheGameCouldNeverHaveWrittenIsNotResumed)
{
    const std::string l(kLettresCode);
    const struct {
        const char *nom;
        QByteArray ini;
    } cas[] = {
        { "row 0", partieStockee("0", l.substr(1, 4)) },
        { "row 99", partieStockee("99", l.substr(1, 4)) },
        { "letters outside the table", partieStockee("2", "ABCD") },
        { "a colour beyond the category's six", partieStockee("2", l.substr(1, 3) + l.substr(9, 1)) },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        ecritIni(c.ini);
        ouvre();
        EXPECT_FALSE(w->jeu().partieEnCours);
        EXPECT_EQ(w->jeu().tour, 0);
        EXPECT_FALSE(w->accueil().page()->isHidden());
        EXPECT_TRUE(w->plateau().curseur()->isHidden());
        EXPECT_TRUE(w->plateau().cache()->isHidden());
        EXPECT_EQ(w->colonne().compteur()->caption(), QStringLiteral("00:00:00"));
        // The board is empty, as with no stored game at all.
        for (const char *nom : { "P11", "P1001", "P161" })
            EXPECT_EQ(piece(QString::fromLatin1(nom))->hint(), QStringLiteral("0")) << nom;
        ferme();
        const QByteArray ecrit = litIni();
        EXPECT_TRUE(ecrit.contains("Partie en cours=0\nTour=0\nTemps=00:00:00\nTour00=1010101010101010\n"));
    }
    // The same file with a sound row and code resumes the game.
    ecritIni(partieStockee("2", l.substr(1, 4)));
    ouvre();
    EXPECT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(w->jeu().tour, 2);
}

TEST_F(StoredSettingsWindow, aWindowSizeOutOfReachTakesTheFirstStartSizeAndPlace)
{
    env.workArea = QRect(0, 0, 1280, 1024);
    const char *tailles[] = {
        "Left=100\nTop=50\nWidth=-5\nHeight=600\n",
        "Left=100\nTop=50\nWidth=800\nHeight=99999\n",
        "Left=100\nTop=50\nWidth=150\nHeight=600\n",
        "Left=100\nTop=50\nWidth=2147483647\nHeight=-2147483648\n",
    };
    for (const char *t : tailles) {
        SCOPED_TRACE(t);
        ecritIni(QByteArray("[Infos Fenetre]\n") + t);
        ouvre();
        EXPECT_EQ(w->frameGeometry().top(), 1);
        EXPECT_EQ(w->frameGeometry().height(), 1024 - 2);
        ferme();
    }
}

TEST_F(StoredSettingsWindow, aStoredPlaceFarOffTheDesktopComesBackOntoIt)
{
    env.workArea = QRect(0, 0, 1280, 1024);
    const struct {
        const char *place;
        QPoint attendu;
    } cas[] = {
        { "Left=2147483647\nTop=30\n", { 0, 30 } },
        { "Left=40\nTop=2147483647\n", { 40, 0 } },
        { "Left=2147483647\nTop=2147483647\n", { 0, 0 } },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.place);
        ecritIni(QByteArray("[Infos Fenetre]\n") + c.place + "Width=600\nHeight=800\n");
        ouvre();
        EXPECT_EQ(w->frameGeometry().topLeft(), c.attendu);
        EXPECT_EQ(w->frameGeometry().size(), QSize(600, 800));
        ferme();
    }
}

// The stored size is the outer one; applied as the inner one before the frame
// was known, the window grew by its frame at every start.
TEST_F(StoredSettingsWindow, aStoredWindowKeepsItsSizeFromOneStartToTheNext)
{
    ecritIni("[Infos Fenetre]\nLeft=30\nTop=20\nWidth=600\nHeight=800\n");
    for (int demarrage = 0; demarrage < 3; ++demarrage) {
        ouvre();
        EXPECT_EQ(w->frameGeometry(), QRect(30, 20, 600, 800)) << "start " << demarrage;
        ferme();
    }
    EXPECT_TRUE(litIni().contains("Width=600\nHeight=800\n"));
}

// A file saved by a common editor starts with a UTF-8 byte-order mark, often
// with CRLF line ends. The mark hid the first section: the game started in
// English on the 4-peg board and wrote the six played rows away at close.
TEST_F(StoredSettingsWindow, aFileWithAByteOrderMarkResumesItsGameAndIsWrittenBackWithoutIt)
{
    env.random.values = { 0, 1, 2, 3, 4, 5 };
    ecritIni("[Parametres Jeu]\nIndexLangue=4\nIndexJeu=6\n");
    ouvre();
    client(600, 800);
    w->AffichePage(cq::Page::Plateau);
    valide(); // starts the game
    for (const int c : { 7, 8, 9, 10, 7, 8 }) {
        joue({ c, 1, 2, 3, 6, 5 });
        valide();
    }
    ASSERT_EQ(w->jeu().tour, 7);
    const auto partie = w->jeu().partie;
    const auto combinaison = w->jeu().combinaison;
    ferme();
    const QByteArray ecrit = litIni();
    ASSERT_TRUE(ecrit.startsWith("[Parametres Jeu]\nIndexLangue=4\nIndexJeu=6\n")) << ecrit.toStdString();

    QByteArray crlf = ecrit;
    crlf.replace("\n", "\r\n");
    for (const QByteArray &fichier : { "\xEF\xBB\xBF" + ecrit, "\xEF\xBB\xBF" + crlf }) {
        SCOPED_TRACE(fichier.contains('\r') ? "CRLF" : "LF");
        ecritIni(fichier);
        ouvre();
        EXPECT_EQ(w->langueChoisie(), 4);
        EXPECT_EQ(w->jeu().nbPions, 6);
        EXPECT_TRUE(w->jeu().partieEnCours);
        EXPECT_EQ(w->jeu().tour, 7);
        EXPECT_FALSE(w->plateau().panneau()->isHidden());
        EXPECT_EQ(w->jeu().partie, partie);
        EXPECT_EQ(w->jeu().combinaison, combinaison);
        ferme();
        EXPECT_EQ(litIni(), ecrit);
    }
}

// A game unpacked into a folder the player cannot write ignored the settings
// left beside it and started as on a first start, then kept a second file in
// the user's folder; the two drifted apart.
TEST_F(StoredSettingsWindow, aGameFolderThatCannotBeWrittenResumesTheGameLeftThereThenKeepsToItsCopy)
{
    env.random.values = { 0, 1, 2, 3 };
    ecritIni("[Parametres Jeu]\nIndexLangue=3\n");
    ouvre();
    client(600, 800);
    w->AffichePage(cq::Page::Plateau);
    valide();
    joue({ 1, 1, 2, 2 });
    valide();
    ferme();
    const QByteArray laisse = litIni();
    ASSERT_TRUE(laisse.contains("Partie en cours=1\nTour=2\n"));

    env.disque.inscriptible = false;
    env.lignesJournal.clear();
    ouvre();
    EXPECT_EQ(w->langueChoisie(), 3);
    EXPECT_TRUE(w->jeu().partieEnCours);
    EXPECT_EQ(w->jeu().tour, 2);
    EXPECT_EQ(w->jeu().partie[1][1], 1);
    ASSERT_EQ(env.lignesJournal.size(), 1u);
    EXPECT_TRUE(env.lignesJournal[0].contains(QDir::toNativeSeparators(env.cheminIni())));
    EXPECT_TRUE(env.lignesJournal[0].contains(QDir::toNativeSeparators(env.cheminIniUtilisateur())));
    client(600, 800);
    joue({ 3, 3, 4, 4 });
    valide();
    ferme();
    EXPECT_EQ(litIni(), laisse);
    QFile copie(env.cheminIniUtilisateur());
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copie.readAll().contains("Partie en cours=1\nTour=3\n"));

    // From then on the copy is the game's file.
    env.lignesJournal.clear();
    ouvre();
    EXPECT_EQ(w->jeu().tour, 3);
    EXPECT_EQ(w->jeu().partie[2][1], 3);
    ASSERT_EQ(env.lignesJournal.size(), 1u);
    EXPECT_FALSE(env.lignesJournal[0].contains(QDir::toNativeSeparators(env.cheminIni())));
    EXPECT_TRUE(env.lignesJournal[0].contains(QDir::toNativeSeparators(env.cheminIniUtilisateur())));
    ferme();
    EXPECT_EQ(litIni(), laisse);
}

} // namespace cq::test
