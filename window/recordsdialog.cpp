/*
 * Shows the player's records as a table with a bar chart under it. The dialog takes the records
 * over, fills the table through remplit, then connects the change of row to montreGraphique, so
 * that selecting the first row also draws the first chart. montreGraphique hands the chart the
 * wins of that row's filing; the chart keeps a copy and repaints itself. A table row and its index
 * in m_records are the same number, so sorting the table alone would pair rows with the wrong
 * charts.
 */
#include "window/recordsdialog.h"

#include "game/clocktext.h"
#include "ui/couleurs.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace cq
{

QString texteOptions(const Filing &f, const TextesExtra &t)
{
    QStringList parties;
    if (f.options.sansTrous)
        parties << QString::fromUtf8(t.sansTrous);
    if (f.options.sansDoublons)
        parties << QString::fromUtf8(t.sansDoublons);
    // Tested before the last two parts are added, so it speaks for holes and repeats alone: an
    // assisted game with neither option reads aucuneOption, then assistees.
    if (parties.isEmpty())
        parties << QString::fromUtf8(t.aucuneOption);
    if (f.assisted)
        parties << QString::fromUtf8(t.assistees);
    if (f.decodeur == Decodeur::Ordinateur)
        parties << QString::fromUtf8(t.partiesOrdinateur);
    return parties.join(QStringLiteral(", "));
}

QString texteDuree(int secondes)
{
    // The formatter is given a fraction of a day: 90 seconds go in as 90 / 86400.0, about 0.00104.
    // The divisor must stay a floating-point number, as an integer division would give 0 for any
    // time under a day.
    return QString::fromStdString(FormatHorloge(secondes / 86400.0));
}

GraphiqueEssais::GraphiqueEssais(const TextesExtra &textes, QWidget *parent)
    : QWidget(parent)
    , m_textes(textes)
{
    setObjectName(QStringLiteral("GraphiqueEssais"));
    setMinimumSize(320, 160);
}

void GraphiqueEssais::setVictoires(const std::array<int, kMaxRangees + 1> &parEssais, int nbRangees)
{
    m_parEssais = parEssais;
    // At least 1 because paintEvent divides the width by it, at most kMaxRangees because that is
    // the last index of the array.
    m_nbRangees = std::clamp(nbRangees, 1, kMaxRangees);
    update();
}

void GraphiqueEssais::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kGrisPanneau);
    const QFontMetrics fm(font());
    const int ligne = fm.height();
    p.setPen(Qt::white);
    p.drawText(QRect(0, 2, width(), ligne), Qt::AlignCenter, QString::fromUtf8(m_textes.graphique));
    // Under the title, the bars over the tries 1..nbRangees, each with its count
    // above it and its number of tries below.
    const QRect zone = rect().adjusted(8, ligne * 2 + 4, -8, -ligne - 6);
    // Index 0 is skipped, as no bar is drawn for it. The floor of 1 keeps the division below valid
    // when there is no win at all.
    const int plusHaute = std::max(1, *std::max_element(m_parEssais.begin() + 1, m_parEssais.end()));
    // Every number of tries gets a column of equal width and its bar the middle 70 % of it: a zone
    // 400 wide with 10 rows gives columns of 40, each bar starting 6 in and 28 wide.
    const double pas = double(zone.width()) / m_nbRangees;
    for (int essais = 1; essais <= m_nbRangees; ++essais) {
        const int n = m_parEssais[std::size_t(essais)];
        // Heights are relative to the tallest bar: in a zone 100 high, counts of 2 and 4 give bars
        // of 50 and 100.
        const int hauteur = int(std::lround(double(zone.height()) * n / plusHaute));
        const QRectF barre(
            zone.left() + (essais - 1) * pas + pas * 0.15, zone.bottom() - hauteur, pas * 0.7, hauteur);
        p.fillRect(barre, kBleuTitre);
        // A strip one text line high at the top of the widget, moved down twice: to just above the
        // bar for the count, which is left out at zero, and to just below the zone for the number
        // of tries.
        const QRectF colonne(zone.left() + (essais - 1) * pas, 0, pas, ligne);
        if (n > 0)
            p.drawText(colonne.translated(0, barre.top() - ligne - 1), Qt::AlignCenter, QString::number(n));
        p.drawText(colonne.translated(0, zone.bottom() + 3), Qt::AlignCenter, QString::number(essais));
    }
    p.setPen(QColor(200, 200, 200));
    p.drawLine(zone.bottomLeft() + QPoint(0, 1), zone.bottomRight() + QPoint(0, 1));
}

// The texts are held by reference, here and in the chart, so they must outlive the dialog.
RecordsDialog::RecordsDialog(std::vector<FilingRecords> records, const TextesExtra &textes, QWidget *parent)
    : QDialog(parent)
    , m_records(std::move(records))
    , m_textes(textes)
{
    setObjectName(QStringLiteral("RecordsDialog"));
    setWindowTitle(QString::fromUtf8(textes.titreRecords));
    auto *layout = new QVBoxLayout(this);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("TableRecords"));
    layout->addWidget(m_table);
    m_graphique = new GraphiqueEssais(textes, this);
    layout->addWidget(m_graphique);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    boutons->button(QDialogButtonBox::Close)->setText(QString::fromUtf8(textes.fermer));
    // The Close button has the reject role, so its click arrives as rejected.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(boutons);
    remplit();
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int ligne) { montreGraphique(ligne); });
    if (!m_records.empty())
        m_table->setCurrentCell(0, 0);
    // Every column shows whole at the opening size, in every language.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Room for a vertical scroll bar too, which a long list brings.
    resize(std::max(760, sizeHint().width() + m_table->verticalScrollBar()->sizeHint().width()), 460);
}

void RecordsDialog::remplit()
{
    const TextesExtra &t = m_textes;
    const char *titres[] = { t.categorie, t.options, t.parties, t.gagnees, t.meilleurTemps, t.meilleursEssais,
        t.moyenneEssais };
    QStringList entetes;
    for (const char *titre : titres)
        entetes << QString::fromUtf8(titre);
    m_table->setColumnCount(int(entetes.size()));
    m_table->setHorizontalHeaderLabels(entetes);
    m_table->setRowCount(int(m_records.size()));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    for (int ligne = 0; ligne < int(m_records.size()); ++ligne) {
        const FilingRecords &r = m_records[std::size_t(ligne)];
        // An index without a category still gets its row: the first cell shows the bare index, and
        // montreGraphique falls back on kMaxRangees for the chart.
        const auto c = categorieDe(r.filing.indexJeu);
        // In the same order as titres, since the position alone ties a value to its heading. A
        // missing best or average leaves its cell blank rather than showing a zero; an average of
        // 5.67 shows as 5.7.
        const QString cellules[] = {
            c ? QStringLiteral("%1 × %2").arg(c->nbPions).arg(c->nbCouleurs)
              : QString::number(r.filing.indexJeu),
            texteOptions(r.filing, t),
            QString::number(r.games),
            QString::number(r.wins),
            r.bestSeconds ? texteDuree(*r.bestSeconds) : QString(),
            r.bestTries ? QString::number(*r.bestTries) : QString(),
            r.averageTries ? QString::number(*r.averageTries, 'f', 1) : QString(),
        };
        for (int col = 0; col < int(std::size(cellules)); ++col)
            m_table->setItem(ligne, col, new QTableWidgetItem(cellules[col]));
    }
    m_table->resizeColumnsToContents();
    // With no record, a label takes the table's place at the top of the layout. The constructor
    // must have installed that layout, a QVBoxLayout, before it calls remplit.
    if (m_records.empty()) {
        m_table->hide();
        auto *vide = new QLabel(QString::fromUtf8(t.aucunePartie), this);
        vide->setAlignment(Qt::AlignCenter);
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, vide);
    }
}

void RecordsDialog::montreGraphique(int ligne)
{
    // Qt reports row -1 when no cell is current any more; the chart then keeps what it last
    // showed.
    if (ligne < 0 || ligne >= int(m_records.size()))
        return;
    const FilingRecords &r = m_records[std::size_t(ligne)];
    const auto c = categorieDe(r.filing.indexJeu);
    m_graphique->setVictoires(r.winsByTries, c ? c->nbRangees : kMaxRangees);
}

} // namespace cq
