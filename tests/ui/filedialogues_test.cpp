// The window's dialogs take turns: none is made while a step runs, one opens
// at a time, and the next once the last has closed.
#include "window/filedialogues.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace cq
{
namespace
{

    TEST(DialogQueue, opensOneDialogAtATimeAndNoneDuringAStep)
    {
        QWidget fenetre;
        bool occupe = true;
        FileDialogues file(&fenetre, [&] { return occupe; });
        std::vector<QString> faits;
        for (const char *nom : { "premier", "second" }) {
            file.demandeDialogue([&, nom] {
                faits.push_back(QString::fromLatin1(nom));
                auto *d = new QDialog(&fenetre);
                d->setObjectName(QString::fromLatin1(nom));
                d->setAttribute(Qt::WA_DeleteOnClose);
                return d;
            });
        }
        QTest::qWait(20);
        EXPECT_TRUE(faits.empty()) << "made in the middle of a step";
        EXPECT_EQ(file.ouvert(), nullptr);

        // The step ends: the first opens, the second waits for it.
        occupe = false;
        file.ouvreDialogueSuivant();
        ASSERT_NE(file.ouvert(), nullptr);
        EXPECT_EQ(file.ouvert()->objectName(), QStringLiteral("premier"));
        file.ouvreDialogueSuivant();
        QTest::qWait(20);
        EXPECT_EQ(faits.size(), 1u);
        EXPECT_TRUE(file.enAttente());

        file.ouvert()->reject();
        QTest::qWait(20);
        ASSERT_NE(file.ouvert(), nullptr);
        EXPECT_EQ(file.ouvert()->objectName(), QStringLiteral("second"));
        EXPECT_FALSE(file.enAttente());
        file.ouvert()->accept();
        QTest::qWait(20);
        EXPECT_EQ(file.ouvert(), nullptr);
        EXPECT_EQ(fenetre.findChildren<QDialog *>().size(), 0);
    }

} // namespace
} // namespace cq
