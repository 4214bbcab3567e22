#pragma once

#include "settings/recordsstore.h"
#include "ui/textesextra.h"

#include <QDialog>
#include <QWidget>
#include <vector>

class QTableWidget;

namespace cq
{

// Bars of the games won by their number of tries, drawn by the game itself.
class GraphiqueEssais : public QWidget
{
    Q_OBJECT
public:
    explicit GraphiqueEssais(const TextesExtra &textes, QWidget *parent = nullptr);
    void setVictoires(const std::array<int, kMaxRangees + 1> &parEssais, int nbRangees);
    const std::array<int, kMaxRangees + 1> &victoires() const { return m_parEssais; }
    QSize sizeHint() const override { return { 480, 200 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TextesExtra &m_textes;
    std::array<int, kMaxRangees + 1> m_parEssais {};
    int m_nbRangees = kCategorieParDefaut.nbRangees;
};

// The player's local records: a row a filing, and the chart of the row chosen.
class RecordsDialog : public QDialog
{
    Q_OBJECT
public:
    RecordsDialog(std::vector<FilingRecords> records, const TextesExtra &textes, QWidget *parent = nullptr);
    QTableWidget *table() const { return m_table; }
    GraphiqueEssais *graphique() const { return m_graphique; }

private:
    void remplit();
    void montreGraphique(int ligne);

    std::vector<FilingRecords> m_records;
    const TextesExtra &m_textes;
    QTableWidget *m_table = nullptr;
    GraphiqueEssais *m_graphique = nullptr;
};

// The text of a filing's options: "no holes, no repeats", "with hints"...
QString texteOptions(const Filing &f, const TextesExtra &t);
// A time in seconds as the clock shows it.
QString texteDuree(int secondes);

} // namespace cq
