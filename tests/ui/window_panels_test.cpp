// The language, game choice and options panels, the help and the about panel
// in the real window, driven by the player's clicks.
#include "assets/imagecollection.h"
#include "board/rounding.h"
#include "game/buildconfig.h"
#include "tests/game/windowfixture.h"

namespace cq::test
{

// Adds to the window fixture a way to reach the rows of a panel. The hole and the label of row r
// both carry tag r, while its flag or its own check mark carries r + 10.
class PanelsWindow : public WindowTest
{
protected:
    // A row's piece: the runtime controls have no name, so the OK button that
    // shares the sixth row's tag is never taken for a hole.
    template<typename T> T *element(const Panel *panel, int tag) const
    {
        // The cast is what tells a row's hole from its label, since the two share a tag.
        for (Control *c : enfants(panel))
            if (auto *t = qobject_cast<T *>(c); t && c->tag() == tag && c->name().isEmpty())
                return t;
        // Callers use the result without a null check, so a missing piece ends the test here with
        // its tag in the message.
        throw std::runtime_error("no row piece with tag " + std::to_string(tag));
    }
    ImageControl *image(const Panel *panel, int tag) const { return element<ImageControl>(panel, tag); }
    Label *texte(const Panel *panel, int tag) const { return element<Label>(panel, tag); }
    // The choice panels take the press: no release is needed.
    static void appuie(QWidget *c) { QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 2)); }
    // Turns all four options off, which leaves the sound on. It has to run before ouvre, because
    // the window reads the settings as it starts.
    void sonActif() { ecritIni("[Options Jeu]\nSansSon=0\nSansTrous=0\nSansDoublons=0\nPionsLuxe=0\n"); }
    // Counts from the start of the environment's list, so tests compare a count taken before an
    // action with one taken after.
    int nbSons(const char *nom) const { return int(env.sons_.noms().count(QString::fromLatin1(nom))); }
    // A failed ASSERT in this helper leaves only the helper; the calling test goes on.
    void ouvreLangues()
    {
        clique(w->accueil().bouton(BoutonImage::Langue));
        ASSERT_FALSE(w->choixLangue().panneau()->isHidden());
    }
    // The options button belongs to the board, so the board is brought up first.
    void ouvreOptions()
    {
        w->AffichePage(cq::Page::Plateau);
        clique(bouton(3));
        ASSERT_FALSE(w->optionsJeu().panneau()->isHidden());
    }
};

TEST_F(PanelsWindow, theFirstStartSpeaksTheSystemsLanguageAndAStoredOneWinsOverIt)
{
    // The system language PT is not one of the five, so English, 2, is used. A stored 3 wins over
    // DE, but a stored 9 is ignored and the system's Italian, 5, is taken.
    const struct {
        const char *systeme;
        const char *ini;
        int langue;
        const char *essai;
        const char *image;
    } cas[] = {
        { "DE", "", 1, "Versuch", "de_btn_options_normal" },
        // Only the first two letters count: any French locale speaks French.
        { "FR_CA", "", 4, "Essai", "fr_btn_options_normal" },
        { "IT", "", 5, "Tentativo", "it_btn_options_normal" },
        { "PT", "", 2, "Try", "en_btn_options_normal" },
        { "DE", "[Parametres Jeu]\nIndexLangue=3\n", 3, "Ensayo", "es_btn_options_normal" },
        // A number the game never writes left every screen without a text.
        { "IT", "[Parametres Jeu]\nIndexLangue=9\n", 5, "Tentativo", "it_btn_options_normal" },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.systeme << " " << c.ini);
        ecritIni(c.ini);
        // Set before ouvre, which picks the language while the window is being built.
        env.langue = QString::fromLatin1(c.systeme);
        ouvre();
        EXPECT_EQ(w->langueChoisie(), c.langue);
        EXPECT_EQ(w->colonne().essai()->caption(), QString::fromUtf8(c.essai));
        EXPECT_EQ(w->accueil().bouton(BoutonImage::Langue)->pictureKey(), QString::fromLatin1(c.image));
        // The check mark has no row number to read; standing level with the row's hole is the
        // proof of the choice.
        EXPECT_EQ(w->choixLangue().coche()->y(), image(w->choixLangue().panneau(), c.langue)->y());
        // The window goes away before the next settings are written, so each pass sees a real
        // start.
        w.reset();
    }
}

TEST_F(PanelsWindow, clickingItalianoSwitchesEveryScreenAndTheMenuAtOnce)
{
    ouvre();
    ouvreLangues();
    appuie(texte(w->choixLangue().panneau(), 5));
    EXPECT_EQ(w->langueChoisie(), 5);
    EXPECT_EQ(w->choixLangue().coche()->y(), image(w->choixLangue().panneau(), 5)->y());
    EXPECT_EQ(w->choixLangue().titre()->caption(), QStringLiteral("Lingua"));
    // Only the prefix is compared: it names the language, and the rest of the key differs from
    // button to button.
    for (ImageControl *b : { w->accueil().bouton(BoutonImage::Aide), w->accueil().bouton(BoutonImage::Langue),
             w->accueil().bouton(BoutonImage::Jouer), w->accueil().bouton(BoutonImage::Quitter) })
        EXPECT_TRUE(b->pictureKey().startsWith(QStringLiteral("it_btn_"))) << b->pictureKey().toStdString();
    // The captions are copied into this table as it is built, so it must come after the press that
    // changes the language.
    const std::pair<QString, const char *> captions[] = {
        { w->choixJeu().titre()->caption(), "Scelta di gioco" },
        { w->optionsJeu().titre()->caption(), "Impostazioni di gioco" },
        { w->aPropos().titre()->caption(), "Chi CQ Royale" },
        { texte(w->choixJeu().panneau(), 4)->caption(), "5 pioni - 10 colori" },
        { texte(w->optionsJeu().panneau(), 4)->caption(), "Pedine di lusso" },
        { w->aPropos().ligne(LienAPropos::Contact)->caption(), "Contatta l'autore" },
        { w->aPropos().ligne(LienAPropos::Telecharger)->caption(), "Scarica CQ Royale" },
        { w->colonne().essai()->caption(), "Tentativo" },
        { w->colonne().texteAide(BoutonColonne::Taille, false), "Dimensioni" },
        { w->menu().aide()->title(), "Aiuti" },
        { w->menu().action(CommandeMenu::Aide)->text(), "Aiuti" },
        { w->menu().action(CommandeMenu::APropos)->text(), "Chi CQ Royale" },
        { w->menu().action(CommandeMenu::Parties)->text(), "Guarda i migliori giochi" },
    };
    for (const auto &[vu, attendu] : captions)
        EXPECT_EQ(vu, QString::fromUtf8(attendu));
    // The language names are never translated.
    EXPECT_EQ(texte(w->choixLangue().panneau(), 3)->caption(), QStringLiteral("Español"));
}

TEST_F(PanelsWindow, aLanguagesHoleFlagAndLabelEachChooseIt)
{
    ouvre();
    ouvreLangues();
    // All three pieces belong to row 1, German; the flag's tag is 1 + 10.
    const struct {
        const char *piece;
        int tag;
        bool label;
    } cas[] = { { "hole", 1, false }, { "flag", 11, false }, { "label", 1, true } };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.piece);
        appuie(texte(w->choixLangue().panneau(), 4)); // from French each time
        ASSERT_EQ(w->langueChoisie(), 4);
        // The two branches have different pointer types, so one is cast to their common base.
        appuie(c.label ? static_cast<Control *>(texte(w->choixLangue().panneau(), c.tag))
                       : image(w->choixLangue().panneau(), c.tag));
        EXPECT_EQ(w->langueChoisie(), 1);
        EXPECT_EQ(w->choixLangue().coche()->y(), image(w->choixLangue().panneau(), 1)->y());
        EXPECT_EQ(w->choixLangue().titre()->caption(), QStringLiteral("Sprache"));
        // The column belongs to the board, not to this panel, and must follow too.
        EXPECT_EQ(w->colonne().temps()->caption(), QStringLiteral("Zeit"));
    }
}

// The single check marks answer like the picture buttons: a sound, nothing else.
TEST_F(PanelsWindow, aPressOnASingleCheckMarkOnlySounds)
{
    // Without sound on, the press would leave no trace to compare.
    sonActif();
    ouvre();
    // Each case pairs a mark with the button that opens its panel, the button that closes it and
    // the page where the opening button is found.
    const struct {
        Control *coche;
        Control *ouvre;
        Control *ok;
        bool plateau;
    } cas[] = { { w->choixLangue().coche(), w->accueil().bouton(BoutonImage::Langue),
                    w->choixLangue().boutonOK(), false },
        { w->choixJeu().coche(), bouton(4), w->choixJeu().boutonOK(), true } };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.coche->name().toStdString());
        w->AffichePage(c.plateau ? cq::Page::Plateau : cq::Page::Accueil);
        clique(c.ouvre);
        ASSERT_FALSE(c.coche->parentWidget()->isHidden());
        const QStringList avant = env.sons_.noms();
        clique(c.coche);
        // The whole list is compared, so a second sound of any name would fail as well.
        EXPECT_EQ(env.sons_.noms(), avant + QStringList { QStringLiteral("pion_leve") });
        // English, 2, and category 1 were in force before the press, so nothing was chosen by it.
        EXPECT_EQ(w->langueChoisie(), 2);
        EXPECT_EQ(w->jeu().indexJeu, 1);
        EXPECT_FALSE(c.coche->parentWidget()->isHidden());
        clique(c.ok);
        EXPECT_TRUE(c.coche->parentWidget()->isHidden());
    }
}

TEST_F(PanelsWindow, eachOptionSwitchesFromItsHoleItsMarkAndItsLabel)
{
    sonActif();
    ouvre();
    ouvreOptions();
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        // Indexed by row, hence the null at 0. The pointers reach into the live game state, so
        // each read below sees the option as it stands after the press.
        const bool *option[] = { nullptr, &w->jeu().sansTrous, &w->jeu().sansDoublons, &w->jeu().sansSon,
            &w->jeu().PionsLuxe };
        ImageControl *marque = image(w->optionsJeu().panneau(), r + 10);
        ASSERT_FALSE(*option[r]);
        ASSERT_TRUE(marque->isHidden());
        // The mark can only come second: it is hidden while the option is off, and the press on
        // the hole brings it up. The label then switches on and off again.
        Control *ordre[] = { image(w->optionsJeu().panneau(), r), marque, texte(w->optionsJeu().panneau(), r),
            texte(w->optionsJeu().panneau(), r) };
        for (int i = 0; i < 4; ++i) {
            appuie(ordre[i]);
            // Presses 0 and 2 turn the option on, 1 and 3 turn it off.
            const bool allume = i % 2 == 0;
            EXPECT_EQ(*option[r], allume) << "click " << i;
            EXPECT_EQ(marque->isHidden(), !allume) << "click " << i;
            // The mark lies over the hole and does not replace it.
            EXPECT_FALSE(image(w->optionsJeu().panneau(), r)->isHidden());
        }
    }
}

TEST_F(PanelsWindow, switchingTheSoundOffIsSilentAndSwitchingItOnIsHeard)
{
    sonActif();
    ouvre();
    ouvreOptions();
    // The two halves show that the option changes before the sound is asked for. In the other
    // order, switching off would be heard and switching on would be silent.
    const int avant = nbSons("pion_pose");
    appuie(image(w->optionsJeu().panneau(), 3));
    EXPECT_TRUE(w->jeu().sansSon);
    EXPECT_EQ(nbSons("pion_pose"), avant);
    appuie(texte(w->optionsJeu().panneau(), 3));
    EXPECT_FALSE(w->jeu().sansSon);
    EXPECT_EQ(nbSons("pion_pose"), avant + 1);
}

// Every peg on screen shows its code in the other set; no code changes.
TEST_F(PanelsWindow, theSecondPegSetRedrawsEveryPegOfARunningGame)
{
    // Fixed draws give the same game on each run, one that the first try does not end.
    env.random.values = { 0, 1, 2, 3 };
    ouvre();
    w->AffichePage(cq::Page::Plateau);
    joue({ 5, 6, 1, 2 });
    valide();
    // A second try left half filled, so that pegs not yet validated are redrawn along with the
    // played ones.
    joue({ 5, 6 });
    ASSERT_TRUE(w->jeu().partieEnCours);
    // Gathers the pegs afresh on each call. A peg here is an image whose hint is a number above 0;
    // an empty hole, with hint 0, and a hint that is no number are both left out.
    const auto pegs = [this] {
        QList<Control *> l = enfants(w->plateau().panneau()) + enfants(w->plateau().bande())
            + enfants(w->optionsJeu().panneau());
        // These marks and selections are added by hand because the three lists above do not bring
        // them in.
        l << w->choixJeu().coche() << w->choixLangue().coche() << w->plateau().selection()
          << w->plateau().selectionBande();
        QList<Control *> pions;
        for (Control *c : l)
            if (c->hint().toInt() > 0 && qobject_cast<ImageControl *>(c))
                pions << c;
        return pions;
    };
    // Taken before any switch, as name and code together, so that a peg that moves, vanishes or
    // changes code shows up in the last comparison.
    QStringList codes;
    for (Control *c : pegs())
        codes << c->name() + QLatin1Char('=') + c->hint();
    // Guards against an empty or short list, with which the loop below would pass without checking
    // much.
    ASSERT_GT(codes.size(), 20);
    ouvreOptions();
    // The first press turns the second set on, the next one brings the first set back.
    for (const bool luxe : { true, false }) {
        appuie(texte(w->optionsJeu().panneau(), 4));
        ASSERT_EQ(w->jeu().PionsLuxe, luxe);
        QStringList apres;
        for (Control *c : pegs()) {
            apres << c->name() + QLatin1Char('=') + c->hint();
            // The picture must match the peg's own code in the set now in use.
            EXPECT_EQ(qobject_cast<ImageControl *>(c)->pictureKey(), NomImagePion(c->hint().toInt(), luxe))
                << c->name().toStdString();
        }
        EXPECT_EQ(apres, codes);
    }
    EXPECT_TRUE(w->jeu().partieEnCours);
}

TEST_F(PanelsWindow, theGameChoiceOkBuildsANewCategoryAndKeepsTheCurrentOne)
{
    env.random.values = { 0, 1, 2, 3 };
    ouvre();
    w->AffichePage(cq::Page::Plateau);
    joue({ 5, 6, 1, 2 });
    valide();
    // No game runs after a give up: the panel opens at once.
    clique(bouton(2));
    clique(w->message().boutonValider());
    ASSERT_FALSE(w->jeu().partieEnCours);
    clique(bouton(4));
    ASSERT_FALSE(w->choixJeu().panneau()->isHidden());
    EXPECT_EQ(w->choixJeu().coche()->y(), image(w->choixJeu().panneau(), 1)->y());
    // Choosing the category already in force must not rebuild the board. P11 still holds 5, the
    // first peg of the try played above.
    appuie(texte(w->choixJeu().panneau(), 1));
    clique(w->choixJeu().boutonOK());
    EXPECT_EQ(piece(QStringLiteral("P11"))->hint(), QStringLiteral("5")) << "the last game's pegs stay";

    clique(bouton(4));
    appuie(texte(w->choixJeu().panneau(), 4));
    EXPECT_EQ(w->choixJeu().coche()->y(), image(w->choixJeu().panneau(), 4)->y());
    EXPECT_FALSE(w->choixJeu().panneau()->isHidden()) << "the board waits for OK";
    clique(w->choixJeu().boutonOK());
    EXPECT_TRUE(w->choixJeu().panneau()->isHidden());
    EXPECT_EQ(w->jeu().indexJeu, 4);
    // Category 4 is the row of 5 pegs and 10 colours.
    EXPECT_EQ(w->jeu().nbPions, 5);
    EXPECT_EQ(w->jeu().nbCouleurs, 10);
    EXPECT_NE(trouveParNom(w->plateau().panneau(), QStringLiteral("P10")), nullptr);
    // The same name is now a new hole, and its hint 0 says it is empty.
    EXPECT_EQ(piece(QStringLiteral("P11"))->hint(), QStringLiteral("0"));
    EXPECT_FALSE(w->fenetreOuverte());
}

TEST_F(PanelsWindow, aChangeOfLanguageKeepsTheSwitchedOnOptionsAndTheChosenCategory)
{
    sonActif();
    ouvre();
    ouvreOptions();
    // Rows 2 and 4 go on, 1 and 3 stay off, so a rebuild that mixed up or reset the marks would be
    // seen.
    appuie(image(w->optionsJeu().panneau(), 2));
    appuie(image(w->optionsJeu().panneau(), 4));
    clique(w->optionsJeu().boutonOK());
    w->AffichePage(cq::Page::Accueil);
    ouvreLangues();
    // Tag 13 is the flag of row 3, Spanish.
    appuie(image(w->choixLangue().panneau(), 13));
    clique(w->choixLangue().boutonOK());
    ouvreOptions();
    // An odd row is off and hides its mark; an even one is on and shows it.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(image(w->optionsJeu().panneau(), r + 10)->isHidden(), r % 2 == 1) << r;
    EXPECT_EQ(texte(w->optionsJeu().panneau(), 1)->caption(), QStringLiteral("Sin agujeros"));
    clique(w->optionsJeu().boutonOK());

    // What the player chose reaches the settings file at close.
    clique(bouton(4));
    // The OK button has this tag as well; element passes over it because it has a name.
    appuie(image(w->choixJeu().panneau(), 6));
    clique(w->choixJeu().boutonOK());
    ferme();
    const QString ini = QString::fromLatin1(litIni());
    // The line break is part of the search, so IndexJeu=6 cannot be satisfied by a longer number
    // such as 60.
    for (const char *ligne :
        { "IndexLangue=3", "IndexJeu=6", "SansTrous=0", "SansDoublons=1", "SansSon=0", "PionsLuxe=1" })
        EXPECT_TRUE(ini.contains(QString::fromLatin1(ligne) + QLatin1Char('\n'))) << ligne;
}

TEST_F(PanelsWindow, theAboutPanelFollowsTheWindowsSize)
{
    ouvre();
    client(454, 762);
    // The rectangles below hold for this exact size only, so the test stops if the window could
    // not take it.
    ASSERT_EQ(w->zoneClient()->size(), QSize(454, 762));
    w->menu().action(CommandeMenu::APropos)->trigger();
    ASSERT_FALSE(w->aPropos().panneau()->isHidden());
    EXPECT_TRUE(w->fenetreOuverte());
    // The panel is centred: (454 - 340) / 2 is 57 and (762 - 374) / 2 is 194.
    EXPECT_EQ(w->aPropos().panneau()->geometry(), QRect(57, 194, 340, 374));
    EXPECT_EQ(w->aPropos().titre()->geometry(), QRect(6, 6, 326, 42));
    EXPECT_EQ(w->aPropos().titre()->fontHeight(), 23);
    // Centred in the panel's 340 with the half rounded up: (340 - 85) / 2 is 127.5, so 128.
    EXPECT_EQ(w->aPropos().boutonOK()->geometry(), QRect(128, 293, 85, 66));
    for (Label *l : { w->aPropos().ligne(LienAPropos::Version), w->aPropos().ligne(LienAPropos::Contact),
             w->aPropos().ligne(LienAPropos::SiteWeb), w->aPropos().ligne(LienAPropos::Telecharger) }) {
        SCOPED_TRACE(l->name().toStdString());
        EXPECT_EQ(l->fontHeight(), 21);
        // The first line starts at 24 + 42 = 66, and each further one adds its height and 14. At a
        // height of 21, tag 2 starts at 101 and tag 3 at 136.
        EXPECT_EQ(l->y(), 24 + (14 + l->height()) * (l->tag() - 1) + 42);
        // Divided by 2.0 to keep the half for arrondi; a whole division would drop it before the
        // rounding.
        EXPECT_EQ(l->x(), arrondi((340 - l->width()) / 2.0));
        EXPECT_GE(l->height(), 21);
    }
    EXPECT_EQ(w->aPropos().ligne(LienAPropos::Version)->caption(),
        QStringLiteral("Colorquest Royale 1.1\n29/09/2013"));
    // A low, wide window while the panel is open. The height now sets the size: 450 is three
    // quarters of 600, and the width follows in the same proportion, about 10 to 11.
    client(1200, 600);
    EXPECT_EQ(w->aPropos().panneau()->size(), QSize(409, 450));
    clique(w->aPropos().boutonOK());
    EXPECT_TRUE(w->aPropos().panneau()->isHidden());
    EXPECT_FALSE(w->fenetreOuverte());
}

TEST_F(PanelsWindow, theAboutLinksWriteAMailOpenTheSiteAndChangeColourUnderThePointer)
{
    env.serveur = QUrl(QStringLiteral("http://scores.example:8642/jeux"));
    ouvre();
    w->menu().action(CommandeMenu::APropos)->trigger();
    // The version line looks like the others but is no link, so the list of opened addresses stays
    // empty.
    clique(w->aPropos().ligne(LienAPropos::Version));
    EXPECT_TRUE(env.urlsOuvertes.empty());
    clique(w->aPropos().ligne(LienAPropos::Contact));
    clique(w->aPropos().ligne(LienAPropos::SiteWeb));
    // Stops the test before the two reads by index. The order is that of the clicks, mail first.
    ASSERT_EQ(env.urlsOuvertes.size(), 2u);
    EXPECT_EQ(env.urlsOuvertes[0], QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kAdresseContact)));
    EXPECT_EQ(env.urlsOuvertes[1], QUrl(QStringLiteral("http://scores.example:8642/jeux/cqroyale")));

    Label *lien = w->aPropos().ligne(LienAPropos::SiteWeb);
    // Already underlined: the click above has left the pointer on the line.
    EXPECT_TRUE(lien->underline());
    QTest::mouseMove(lien, QPoint(3, 3));
    EXPECT_EQ(lien->textColor(), QColor(255, 255, 0));
    EXPECT_TRUE(lien->underline());
    // The pointer itself stays where it is, so the label is told by hand that it has left.
    QEvent sortie(QEvent::Leave);
    QCoreApplication::sendEvent(lien, &sortie);
    EXPECT_EQ(lien->textColor(), QColor(Qt::white));
    EXPECT_FALSE(lien->underline());
}

TEST_F(PanelsWindow, theChoiceLabelsTakeTheirPanelsColourUnderThePointer)
{
    ouvre();
    // The panels are held as references to their common base, each with the window's method that
    // lays it out, so one loop can open all three.
    const struct {
        PanneauFenetre &panneau;
        void (TfrmMain::*ajuste)();
        QColor couleur;
    } cas[] = { { w->choixJeu(), &TfrmMain::AjusteChoixJeu, QColor(255, 255, 0) },
        { w->optionsJeu(), &TfrmMain::AjusteOptionsJeu, QColor(36, 242, 33) },
        { w->choixLangue(), &TfrmMain::AjusteChoixLangue, QColor(0, 128, 255) } };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.panneau.panneau()->name().toStdString());
        // Opened directly, with no button to click and so no page to bring up first.
        w->ouvrePanneau(c.panneau, c.ajuste);
        Label *l = texte(c.panneau.panneau(), 2);
        QTest::mouseMove(l, QPoint(3, 3));
        EXPECT_EQ(l->textColor(), c.couleur);
        QEvent sortie(QEvent::Leave);
        QCoreApplication::sendEvent(l, &sortie);
        EXPECT_EQ(l->textColor(), QColor(Qt::white));
        // Closed before the next one opens, so no two panels are open together.
        w->fermePanneau(c.panneau);
    }
}

TEST_F(PanelsWindow, theHelpReturnsToThePageItWasAskedFrom)
{
    ouvre();
    clique(w->accueil().bouton(BoutonImage::Aide));
    EXPECT_FALSE(w->accueil().aide()->isHidden());
    // The help takes the place of the home buttons while it is open.
    EXPECT_TRUE(w->accueil().bouton(BoutonImage::Jouer)->isHidden());
    EXPECT_TRUE(w->accueil().aide()->text().startsWith(QStringLiteral("Rules of game\n\nThe goal")));
    clique(w->accueil().boutonOK());
    EXPECT_TRUE(w->accueil().aide()->isHidden());
    EXPECT_TRUE(w->accueil().bandeOK()->isHidden());
    EXPECT_FALSE(w->accueil().bouton(BoutonImage::Jouer)->isHidden());
    EXPECT_FALSE(w->accueil().page()->isHidden());

    w->AffichePage(cq::Page::Plateau);
    w->menu().action(CommandeMenu::Aide)->trigger();
    // The help lives on the home page, so that page comes up even when the board asked for it.
    EXPECT_FALSE(w->accueil().page()->isHidden());
    EXPECT_FALSE(w->accueil().aide()->isHidden());
    // This is what the OK button goes by: with it set, the home page is hidden again and the board
    // returns.
    EXPECT_TRUE(w->aidePendantJeu());
    clique(w->accueil().boutonOK());
    EXPECT_TRUE(w->accueil().page()->isHidden());
    EXPECT_FALSE(w->plateau().panneau()->isHidden());
}

// The rules fit a large window whole; a small one scrolls them.
TEST_F(PanelsWindow, theHelpScrollsOnlyWhenItsLinesDoNotFit)
{
    ouvre();
    client(1200, 1000);
    clique(w->accueil().bouton(BoutonImage::Aide));
    EXPECT_FALSE(w->accueil().aide()->barreVerticale());
    EXPECT_EQ(w->accueil().aide()->pointSize(), 16);
    const QRect ok = w->accueil().boutonOK()->geometry();
    EXPECT_EQ(ok.size(), QSize(250, 195));
    // Centred in the window, which puts its left edge at 475.
    EXPECT_EQ(ok.left(), (1200 - 250) / 2);
    // Made smaller with the help still open, so the lines are laid out again and the scroll bar
    // has to appear.
    client(420, 420);
    EXPECT_TRUE(w->accueil().aide()->barreVerticale());
    // The text must end above the OK button's band, or its last lines would be covered.
    EXPECT_LT(w->accueil().aide()->geometry().bottom(), w->accueil().bandeOK()->geometry().top());
}

TEST_F(PanelsWindow, aClickBesideAnyOpenPanelBlinksItsTitleAndOkAndSounds)
{
    sonActif();
    ouvre();
    // The pointers are taken once, before any panel opens, so the panels and their buttons must
    // last as long as the window. Only the opening steps wait, as functions, for their turn.
    const struct {
        const char *nom;
        std::function<void()> ouvrePanneau;
        Panel *panel;
        Control *ok;
        Control *titre;
    } cas[] = {
        { "language", [this] { clique(w->accueil().bouton(BoutonImage::Langue)); },
            w->choixLangue().panneau(), w->choixLangue().boutonOK(), w->choixLangue().titre() },
        { "options",
            [this] {
                w->AffichePage(cq::Page::Plateau);
                clique(bouton(3));
            },
            w->optionsJeu().panneau(), w->optionsJeu().boutonOK(), w->optionsJeu().titre() },
        { "game choice",
            [this] {
                w->AffichePage(cq::Page::Plateau);
                clique(bouton(4));
            },
            w->choixJeu().panneau(), w->choixJeu().boutonOK(), w->choixJeu().titre() },
        { "about", [this] { w->menu().action(CommandeMenu::APropos)->trigger(); }, w->aPropos().panneau(),
            w->aPropos().boutonOK(), w->aPropos().titre() },
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // Each pass starts from the home page, where the language button is; the two cases that
        // need the board go there themselves.
        w->AffichePage(cq::Page::Accueil);
        c.ouvrePanneau();
        ASSERT_FALSE(c.panel->isHidden());
        // Opening the help menu counts as a click beside the panel. Its signal is emitted
        // directly, so no list comes up on screen to be closed.
        for (const bool parLeMenu : { false, true }) {
            const int erreurs = nbSons("erreur");
            if (parLeMenu)
                emit w->menu().aide()->aboutToShow();
            else
                QTest::mouseClick(w->zoneClient(), Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_EQ(w->clignotement().bouton(), c.ok);
            EXPECT_EQ(w->clignotement().titre(), c.titre);
            EXPECT_TRUE(w->clignotement().actif());
            EXPECT_EQ(nbSons("erreur"), erreurs + 1);
            if (parLeMenu) {
                // While a panel is open the menu offers no help, which would otherwise open over
                // it.
                EXPECT_FALSE(w->menu().action(CommandeMenu::Aide)->isVisible());
            }
            // Eleven ticks run the blink to its end, so the next round sees one started by its own
            // click.
            for (int i = 0; i < 11; ++i)
                w->clignotement().TimerClignoteTimer();
        }
        clique(c.ok);
        EXPECT_TRUE(c.panel->isHidden());
        EXPECT_FALSE(w->fenetreOuverte());
    }
    // Sound off: the blink alone.
    w->session().metOption(Option::SansSon, true);
    // The last pass opened the about panel over the home page, so the language button is there to
    // click.
    clique(w->accueil().bouton(BoutonImage::Langue));
    const int erreurs = nbSons("erreur");
    QTest::mouseClick(w->zoneClient(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w->clignotement().actif());
    EXPECT_EQ(nbSons("erreur"), erreurs);
}

} // namespace cq::test
