/*
 * Dresses a dialog in the game's colours, font and fixed size, and makes the labels that stand on
 * it. Dialog and labels all take their font from police(), so a style looks the same wherever it
 * is used. One kind of label is placed by its corner; the other gets a fixed rectangle and paints
 * its own text.
 */
#include "online/dialoglook.h"

#include "ui/controls/control.h"
#include "ui/couleurs.h"

#include <QDialog>
#include <QPainter>
#include <QPalette>

namespace cq
{

namespace
{

    // The buttons stand out of the grey a little, as raised keys.
    const QColor kGrisBouton(120, 120, 120);

    QFont police(Style style)
    {
        // Gras and Titre are both bold; only Titre adds the italic and the underline.
        QFont f = policeJeu(kPoliceDialogue, style != Style::Normal);
        f.setItalic(style == Style::Titre);
        f.setUnderline(style == Style::Titre);
        return f;
    }

} // namespace

void appliqueAspectDialogue(QDialog *dialogue, QSize client)
{
    dialogue->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialogue->setFixedSize(client);
    QPalette p = dialogue->palette();
    // Both groups get the same colours, so the dialog looks no different when it loses the focus.
    for (const QPalette::ColorGroup groupe : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(groupe, QPalette::Window, kGrisPanneau);
        p.setColor(groupe, QPalette::WindowText, Qt::white);
        p.setColor(groupe, QPalette::Base, kGrisPanneau);
        p.setColor(groupe, QPalette::Text, Qt::white);
        p.setColor(groupe, QPalette::Button, kGrisBouton);
        p.setColor(groupe, QPalette::ButtonText, Qt::white);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, kGrisPanneau);
    p.setColor(QPalette::Disabled, QPalette::Base, kGrisPanneau);
    p.setColor(QPalette::Disabled, QPalette::Button, kGrisPanneau);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 160, 160));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    dialogue->setPalette(p);
    dialogue->setAutoFillBackground(true);
    dialogue->setFont(police(Style::Normal));
}

QLabel *etiquette(QWidget *parent, const char *nom, int x, int y, Style style)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setFont(police(style));
    l->move(x, y);
    return l;
}

EtiquetteCoupee::EtiquetteCoupee(QWidget *parent, const char *nom, QRect place, Style style)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(nom));
    setFont(police(style));
    setGeometry(place);
}

// Replaces QLabel's own painting: the cut is worked out from text() and the present width at each
// paint, so it follows a new text or size with nothing stored.
void EtiquetteCoupee::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), int(Qt::AlignLeft | Qt::AlignVCenter),
        fontMetrics().elidedText(text(), Qt::ElideRight, width()));
}

} // namespace cq
