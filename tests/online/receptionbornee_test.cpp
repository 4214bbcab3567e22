// What a download takes in: never past the signed size, hashed as it comes,
// and never at a pace that drips.
#include "online/debitminimum.h"
#include "online/receptionbornee.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <gtest/gtest.h>
#include <vector>

namespace
{

QByteArray sha256(const QByteArray &octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256);
}

// Feeds each list of pieces to a new ReceptionBornee over a memory buffer, then compares what
// reached the buffer with what the object reports. A refusal is final: in the last row "a" would
// fit the limit of 7 by itself, yet it is not written.
TEST(ReceptionBornee, PassesOnAndHashesEveryByteUpToTheLimitAndNotOneMore)
{
    struct Cas {
        const char *cas;
        std::vector<QByteArray> morceaux;
        qint64 limite;
        QByteArray ecrit; // what reached the destination
        bool refusee;
    };
    const Cas cas[] = {
        { "exactly the limit", { "abc", "defg" }, 7, "abcdefg", false },
        { "under the limit", { "abc" }, 7, "abc", false },
        // The piece that would pass the limit is refused whole.
        { "one byte more", { "abc", "defgh" }, 7, "abc", true },
        { "a single piece too long", { "abcdefgh" }, 7, "", true },
        { "nothing after a refusal", { "abcdefgh", "a" }, 7, "", true },
    };
    for (const Cas &c : cas) {
        QByteArray destination;
        QBuffer fichier(&destination);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        cq::ReceptionBornee reception(fichier, c.limite);
        for (const QByteArray &m : c.morceaux)
            reception.write(m);
        EXPECT_EQ(destination, c.ecrit) << c.cas;
        EXPECT_EQ(reception.refusee(), c.refusee) << c.cas;
        // The count and the hash cover only the bytes passed on, so a refused piece leaves no
        // trace in either.
        EXPECT_EQ(reception.recus(), c.ecrit.size()) << c.cas;
        EXPECT_EQ(reception.empreinte(), sha256(c.ecrit)) << c.cas;
    }
}

TEST(ReceptionBornee, ADestinationThatRefusesABodyFailsIt)
{
    QByteArray destination;
    QBuffer fichier(&destination);
    // Open for reading only, the buffer fails every write. Three bytes are far below the limit of
    // 100, so the refusal can only come from the destination.
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    cq::ReceptionBornee reception(fichier, 100);
    EXPECT_EQ(reception.write("abc"), -1);
    EXPECT_TRUE(reception.refusee());
}

// Replays timed notices of the running total of bytes. Time is simulated by adding to a fixed
// start, so nothing waits for thirty real seconds.
TEST(DebitMinimum, FailsOnceAnyThirtySecondsBroughtLessThanFourKilobytesASecond)
{
    struct Point {
        double secondes;
        qint64 recus;
        bool suffisant;
    };
    struct Cas {
        const char *cas;
        // In order of time, with recus the total since the start, not the bytes since the previous
        // point.
        std::vector<Point> points;
    };
    // 122,880 bytes, the least that thirty seconds must bring: exactly that many pass at 30 s, one
    // fewer fails.
    constexpr qint64 k30 = 30 * 4096;
    // In the trickle row, the span judged at 34 s still reaches back to the start and its 10
    // million bytes; at 36 s it can begin at the 5 s point, since when only 300 bytes came. In the
    // late notice, 59 s would need 241,664 bytes, so 122,880 are too few.
    const Cas cas[] = {
        { "fast", { { 1, 500000, true }, { 10, 5000000, true }, { 40, 9000000, true } } },
        { "slow but before thirty seconds", { { 1, 1, true }, { 29.9, 10, true } } },
        { "a byte every second and a half",
            { { 1.5, 1, true }, { 15, 10, true }, { 28.5, 19, true }, { 30, 20, false } } },
        { "just enough", { { 10, k30 / 3, true }, { 20, 2 * k30 / 3, true }, { 30, k30, true } } },
        { "one byte short", { { 10, k30 / 3, true }, { 30, k30 - 1, false } } },
        // Fast at first, then a trickle: the last thirty seconds count.
        { "fast then a trickle",
            { { 5, 10'000'000, true }, { 20, 10'000'100, true }, { 34, 10'000'200, true },
                { 36, 10'000'300, false } } },
        // A notice after a long silence: its whole span is measured.
        { "one late notice", { { 59, 30 * 4096, false } } },
        { "a pause, then plenty", { { 25, 0, true }, { 31, 31 * 4096, true } } },
    };
    const QDateTime debut(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC);
    for (const Cas &c : cas) {
        // One object per case, kept for all its points: the verdict on a point depends on the ones
        // given before it.
        cq::DebitMinimum debit(debut);
        for (const Point &p : c.points)
            EXPECT_EQ(debit.suffisant(debut.addMSecs(qint64(p.secondes * 1000)), p.recus), p.suffisant)
                << c.cas << " at " << p.secondes << " s";
    }
}

} // namespace
