// The records dialog at its opening size, in every language.
#include "ui/textesextra.h"
#include "window/recordsdialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    // Every category and option, assisted or not, with the widest figures.
    std::vector<FilingRecords> recordsPartout(int nbLignes)
    {
        std::vector<FilingRecords> records;
        for (int k = 1; int(records.size()) < nbLignes; k = k % kNbCategories + 1)
            for (const bool assisted : { true, false })
                records.push_back(
                    { { k, CodeOptions { true, true }, assisted }, 99999, 99999, 359999, 15, 14.9, {} });
        records.resize(std::size_t(nbLignes));
        return records;
    }

    // Seen: the Italian table's last column (average tries) behind a
    // horizontal scroll bar at the opening size.
    TEST(RecordsDialog, showsEveryColumnWholeInEveryLanguage)
    {
        for (int langue = 1; langue <= 5; ++langue) {
            for (const int lignes : { 1, 48 }) {
                SCOPED_TRACE(testing::Message() << "language " << langue << ", " << lignes << " rows");
                RecordsDialog d(recordsPartout(lignes), *textesExtra(langue));
                d.show();
                QApplication::processEvents();
                const QTableWidget *t = d.table();
                EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
                EXPECT_GE(t->viewport()->width(), t->horizontalHeader()->length());
            }
        }
    }

} // namespace
} // namespace cq
