#include "online/reponseversion.h"
#include "tests/online/printers.h"

#include <gtest/gtest.h>

namespace
{

TEST(LitReponseVersion, TakesTheTextAfterTheMarkerAsItIsAndComparesItWithTheOwnVersion)
{
    struct Cas {
        const char *cas;
        QStringList lignes;
        bool lue;
        std::optional<QString> version;
        bool differente;
    };
    const Cas cas[] = {
        { "the same version", { "version:1.1" }, true, "1.1", false },
        // Blanks and markup are part of the text: the menu shows.
        { "a blank before the number", { "version: 1.1" }, true, " 1.1", true },
        { "markup after the number", { "<p>version:1.1</p>" }, true, "1.1</p>", true },
        { "a newer version", { "version:1.2" }, true, "1.2", true },
        { "an older one shows too", { "version:1.0" }, true, "1.0", true },
        { "the marker in the second of three lines", { "<html>", "version:1.2", "</html>" }, true, "1.2",
            true },
        { "after the first marker only", { "version:version:1.1" }, true, "version:1.1", true },
        { "the last marker's text; any difference counts", { "version:1.2", "version:1.1" }, true, "1.1",
            true },
        { "the marker is case-sensitive", { "Version:1.2" }, true, std::nullopt, false },
        { "a page without marker", { "<html>", "</html>" }, true, std::nullopt, false },
        { "an empty marker line", { "version:" }, true, "", true },
        // No line: the reply is still awaited.
        { "an empty reply", {}, false, std::nullopt, false },
    };
    for (const Cas &c : cas) {
        const cq::ReponseVersion r = cq::litReponseVersion(c.lignes, QStringLiteral("1.1"));
        EXPECT_EQ(r.lue, c.lue) << c.cas;
        EXPECT_EQ(r.version, c.version) << c.cas;
        EXPECT_EQ(r.differente, c.differente) << c.cas;
    }
}

// The first reply with a line settles the version until the next request;
// later replies are not read, and a new request awaits a reply again.
TEST(VersionServeur, IsSettledByTheFirstReplyWithALineUntilTheNextRequest)
{
    cq::VersionServeur v;
    const QString propre = QStringLiteral("1.1");
    EXPECT_FALSE(v.lit({}, propre));
    EXPECT_FALSE(v.detectee());
    EXPECT_TRUE(v.lit({ "version:1.2" }, propre));
    EXPECT_TRUE(v.detectee());
    EXPECT_FALSE(v.lit({ "version:1.3" }, propre));
    EXPECT_EQ(v.nouvelle(), QStringLiteral("1.2"));
    v.attend();
    EXPECT_FALSE(v.detectee());
    EXPECT_FALSE(v.lit({ "<html>" }, propre));
    EXPECT_TRUE(v.detectee());
    // A reply without the marker leaves the version named before.
    EXPECT_EQ(v.nouvelle(), QStringLiteral("1.2"));
}

} // namespace
