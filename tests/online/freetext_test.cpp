/*
 * Checks which nicknames and addresses cleanPseudo and cleanEmail accept, and in what form. Both
 * return an optional: the trimmed text when it is accepted, nullopt when it is refused. A table
 * covers nicknames, a loop tries marker words in both functions, and the last test shows where the
 * two differ: an empty address passes, an empty nickname does not.
 */
#include "online/freetext.h"

#include <gtest/gtest.h>

namespace
{

// The score dialog and the server ask the same question: what one refuses,
// the other never receives.
TEST(CleanFreeText, TakesANicknameTheReplyCanCarryAndRefusesTheRest)
{
    const struct {
        QString texte;
        // nullopt means refused; otherwise this is the exact text kept, so outer spaces go and
        // inner ones stay.
        std::optional<QString> pseudo;
    } cas[] = {
        { QStringLiteral("Zoé"), QStringLiteral("Zoé") },
        { QStringLiteral("  a&b=c #%é  "), QStringLiteral("a&b=c #%é") },
        { QString(50, u'x'), QString(50, u'x') },
        { QStringLiteral("🐉").repeated(50), QStringLiteral("🐉").repeated(50) }, // 50 characters, 100 units
        { QString(51, u'x'), std::nullopt },
        { QString(), std::nullopt },
        { QStringLiteral("   "), std::nullopt },
        { QStringLiteral("\u200b\u200d"), std::nullopt }, // draws nothing
        { QStringLiteral("\u3164"), std::nullopt }, // a blank letter
        { QStringLiteral("a<br>b"), std::nullopt },
        { QStringLiteral("a>b"), std::nullopt },
        { QStringLiteral("a\nb"), std::nullopt },
        { QStringLiteral("a\u2028b"), std::nullopt },
        { QStringLiteral("a\u202eb"), std::nullopt }, // turns the text around
        { QStringLiteral("a\u2066b"), std::nullopt },
        // The game searches a whole reply for its marker words, case-sensitive.
        { QStringLiteral("Zoë & Copasdemeilleurscore=1"), std::nullopt },
        { QStringLiteral("PasDeScore"), QStringLiteral("PasDeScore") },
    };
    for (const auto &c : cas)
        EXPECT_EQ(cq::cleanPseudo(c.texte), c.pseudo) << c.texte.toStdString();
}

TEST(CleanFreeText, RefusesEveryMarkerWordInANicknameOrAnAddress)
{
    for (const char *mot : { "pasdescore", "tempsvide", "nbcoupsvide", "tempsbest", "nbcoupsbest",
             "meilleurscoretrouve", "pasdemeilleurscore" }) {
        // The word sits among other letters, as in "Zopasdescoree", so a check for whole words
        // alone would fail here.
        EXPECT_FALSE(cq::cleanPseudo(QStringLiteral("Zo%1e").arg(QLatin1String(mot)))) << mot;
        EXPECT_FALSE(cq::cleanEmail(QStringLiteral("z@%1.org").arg(QLatin1String(mot)))) << mot;
    }
}

TEST(CleanFreeText, TakesAnEmptyAddressButNoEmptyNickname)
{
    // Expects a present but empty text: nullopt would compare unequal, so an accepted empty
    // address is told from a refused one.
    EXPECT_EQ(cq::cleanEmail(QString()), QString());
    EXPECT_EQ(cq::cleanEmail(QStringLiteral(" z@b.c ")), QStringLiteral("z@b.c"));
    EXPECT_FALSE(cq::cleanEmail(QStringLiteral("z<@b.c")));
    EXPECT_FALSE(cq::cleanPseudo(QString()));
}

} // namespace
