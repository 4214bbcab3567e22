// The home page's buttons and the panel windows: every picture button is
// dispatched here by its tag, and an open panel blocks the page behind it.
#include "game/environment.h"
#include "game/frmmain.h"
#include "ui/controls/control.h"
#include "ui/panellayout.h"
#include "ui/textes.h"

namespace cq
{

namespace
{

    // Pictures of the picture buttons by tag, without their "_normal"/"_actif" end.
    QString imageBouton(int tag, const QString &prefixe)
    {
        // Tags 1 to 4 have one picture per language, hence the prefix; the others share one across
        // languages. With "fr", tag 3 gives "fr_btn_jouer_", which the callers complete. An
        // unknown tag gives an empty text, and the mouse handlers then leave the picture as it is.
        switch (tag) {
        case 1:
            return prefixe + QStringLiteral("_btn_aide_");
        case 2:
            return prefixe + QStringLiteral("_btn_options_");
        case 3:
            return prefixe + QStringLiteral("_btn_jouer_");
        case 4:
            return prefixe + QStringLiteral("_btn_quitter_");
        case 5:
        case 6:
        case 7:
        case 8:
        case 11:
            return QStringLiteral("btn_ok_");
        case 9:
            return QStringLiteral("valider_");
        case 10:
            return QStringLiteral("arreter_");
        default:
            return {};
        }
    }

} // namespace

void TfrmMain::ImageAccueilMouseDown(Control *sender)
{
    const QString image = imageBouton(sender->tag(), PrefixeLangue);
    if (!image.isEmpty())
        ChargeImage(sender, image + QStringLiteral("actif"));
    m_env.traiteEvenements();
    if (!sansSon)
        JoueSon(QStringLiteral("pion_leve"));
}

void TfrmMain::ImageAccueilMouseUp(Control *sender)
{
    const int tag = sender->tag();
    const QString image = imageBouton(tag, PrefixeLangue);
    if (!image.isEmpty())
        ChargeImage(sender, image + QStringLiteral("normal"));
    // The panel must be hidden first: ActivePanneaux would otherwise count it as open and keep the
    // page blocked.
    auto ferme = [this](Panel *panel) {
        panel->hide();
        ActivePanneaux(true);
    };
    switch (tag) {
    case 1:
        AidePendantJeu = false;
        break;
    case 2:
        positionnePanneau(PnlLanguage);
        PnlLanguage->show();
        ActivePanneaux(false);
        break;
    case 3:
        AffichePage(3);
        break;
    case 4:
        close();
        break;
    case 5:
        // Closing the help goes back to the page the play button opens, but only when the help was
        // called during a game.
        if (AidePendantJeu)
            AffichePage(3);
        break;
    case 6:
        PnlChoixJeu->hide();
        // The board is torn down and rebuilt only if the game differs from the one OuvreChoixJeu
        // noted; the same choice leaves it untouched.
        if (indexJeu != OldindexJeu) {
            DetruitPions();
            ConstruitPlateau();
        }
        ActivePanneaux(true);
        break;
    case 7:
        ferme(PnlOptionsJeu);
        break;
    case 8:
        ferme(PnlLanguage);
        break;
    case 9:
    case 10:
        // With the choice panel still open underneath, this leaves the page blocked, and only that
        // panel is enabled again.
        ferme(PnlMessage);
        if (!PnlChoixJeu->isHidden())
            PnlChoixJeu->setEnabled(true);
        // Tag 10 only closes the message. The follow-up runs after the closing because it may open
        // another panel.
        if (tag == 9)
            SuiteConfirmation();
        break;
    case 11:
        ferme(PnlAProposDe);
        break;
    default:
        break;
    }
}

// Enables or blocks the page behind the panels. Passing true is only a request: one panel still
// open turns it into false, so callers show or hide their panel before calling.
void TfrmMain::ActivePanneaux(bool actif)
{
    for (Panel *p : { PnlLanguage, PnlChoixJeu, PnlOptionsJeu, PnlMessage, PnlAProposDe })
        if (!p->isHidden())
            actif = false;
    FenOuverte = !actif;
    for (QWidget *w : { static_cast<QWidget *>(PnlPlateau), static_cast<QWidget *>(PnlControles),
             static_cast<QWidget *>(PnlAccueil), static_cast<QWidget *>(PnlScrollBar),
             static_cast<QWidget *>(ScrollBoxPlateau), static_cast<QWidget *>(PnlPionsJoueur) })
        w->setEnabled(actif);
}

// Lists the title and the four button pictures for the current language without changing
// PrefixeLangue, which serves only when the language number is unknown.
QStringList TfrmMain::imagesAccueil() const
{
    const Langue *l = langue(indexLangue);
    const QString prefixe = l ? QString::fromLatin1(l->prefixe) : PrefixeLangue;
    QStringList noms { QStringLiteral("accueiltitre") };
    for (int tag = 1; tag <= 4; ++tag)
        noms << imageBouton(tag, prefixe) + QStringLiteral("normal");
    return noms;
}

void TfrmMain::TraduitAccueil()
{
    // Updated before the pictures are loaded, as the mouse handlers build their names from it too.
    // An unknown language keeps the previous prefix.
    if (const Langue *l = langue(indexLangue))
        PrefixeLangue = QString::fromLatin1(l->prefixe);
    ImageControl *const boutons[]
        = { ImageAccueilAide, ImageAccueilOptions, ImageAccueilJouer, ImageAccueilQuitter };
    for (ImageControl *b : boutons)
        ChargeImage(b, imageBouton(b->tag(), PrefixeLangue) + QStringLiteral("normal"));
    if (const TextesTitres *t = textesTitres(indexLangue)) {
        LblTitreChoixJeu->setCaption(QString::fromUtf8(t->choixJeu));
        LblTitreOptionsJeu->setCaption(QString::fromUtf8(t->optionsJeu));
        LblTitreLangage->setCaption(QString::fromUtf8(t->langage));
        LblTitreAProposDe->setCaption(QString::fromUtf8(t->aPropos));
    }
    AjusteAccueil();
}

void TfrmMain::OuvreChoixJeu()
{
    // Kept so that the OK button can tell whether the player changed the game.
    OldindexJeu = indexJeu;
    positionnePanneau(PnlChoixJeu);
    PnlChoixJeu->show();
    PnlChoixJeu->raise();
    ActivePanneaux(false);
}

void TfrmMain::positionnePanneau(Panel *panel)
{
    // A panel not named below gets the choice panel's place.
    Panneau type = Panneau::ChoixJeu;
    if (panel == PnlLanguage)
        type = Panneau::Langue;
    else if (panel == PnlOptionsJeu)
        type = Panneau::OptionsJeu;
    else if (panel == PnlAProposDe)
        type = Panneau::APropos;
    const QRect r = rectPanneau(type, client->size());
    panel->setGeometry(r);
    panel->raise();
    const QList<Control *> list = enfants(panel);
    // The background picture fills the panel; the title runs across its top,
    // the OK button stands centred at its foot.
    for (Control *c : list) {
        if (c->tag() == -1 || c->tag() == 100)
            c->setGeometry(0, 0, r.width(), r.height());
    }
    // Sizes follow the panel's width. At 480 pixels the margin is 8, the title 60 high with a 30
    // pixel font, and the button 120 by 93, placed 180 from the left and 16 above the foot.
    const int marge = r.width() / 60;
    const int hauteurTitre = r.width() / 8;
    for (Control *c : list) {
        // Tested before the tag, so a child that is a Panel is laid out as a title whatever its
        // tag.
        if (auto *titre = qobject_cast<Panel *>(c)) {
            titre->setGeometry(marge, marge, r.width() - 2 * marge, hauteurTitre);
            titre->setFontHeight(r.width() / 16);
        } else if (c->tag() >= 5 && c->tag() <= 11) {
            const int l = r.width() / 4;
            // Multiplied before dividing: 177 / 227 alone would be 0 in integers.
            const int h = l * 177 / 227;
            c->setGeometry((r.width() - l) / 2, r.height() - h - marge * 2, l, h);
        }
    }
}

} // namespace cq
