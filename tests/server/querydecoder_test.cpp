/*
 * Runs decodeQuery on raw query text and looks at the optional it returns. Accepted queries are
 * checked through value(), which must give the decoded text of one named key, and through keys(),
 * which must keep the order of the request. Refused queries must give an empty optional, so a
 * caller is not handed half of a bad query.
 */
#include "server/querydecoder.h"

#include <gtest/gtest.h>

namespace cq
{
namespace
{

    struct DecodeCase {
        const char *raw;
        const char *key;
        const char *expected; // UTF-8
    };

    // The game percent-encodes its values as UTF-8; each must come back exactly.
    TEST(QueryDecoder, DecodesEveryValueFully)
    {
        // A plus sign stays a plus sign, and "email" without "=" reads like "email=", with an
        // empty value.
        const DecodeCase cases[] = {
            { "pseudo=a%26b%3Dc%20%23%25%C3%A9", "pseudo", "a&b=c #%\xC3\xA9" },
            { "a=1&pseudo=plain", "pseudo", "plain" },
            { "pseudo=a+b", "pseudo", "a+b" },
            { "pseudo=%3Cb%3E", "pseudo", "<b>" },
            { "email=", "email", "" },
            { "email", "email", "" },
            { "pseudo=%E6%97%A5%F0%9F%98%80", "pseudo", "\xE6\x97\xA5\xF0\x9F\x98\x80" },
            { "pseudo=%27%3B%20DROP%20TABLE%20best_scores%3B--", "pseudo", "'; DROP TABLE best_scores;--" },
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.raw);
            const auto q = decodeQuery(c.raw);
            ASSERT_TRUE(q.has_value());
            EXPECT_EQ(q->value(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected));
        }
    }

    // One stray "%" must not leave the other values undecoded: the whole query goes.
    TEST(QueryDecoder, RefusesQueriesThatCannotBeDecodedExactly)
    {
        // %C3 starts a two-byte sequence that is not finished, %FF cannot occur in UTF-8, and
        // %ED%A0%80 would be the surrogate U+D800.
        const char *cases[] = {
            "pseudo=50%",
            "pseudo=a%zz&email=b%40c",
            "pseudo=%4",
            "pseudo=%00",
            "pseudo=a%00b",
            "pseudo=%FF%FE",
            "pseudo=%C3",
            "pseudo=%ED%A0%80",
            "pseudo=a&pseudo=b",
            "=value",
            "a=1&&b=2",
        };
        for (const char *raw : cases) {
            SCOPED_TRACE(raw);
            EXPECT_FALSE(decodeQuery(raw).has_value());
        }
    }

    TEST(QueryDecoder, RefusesARawNulByte)
    {
        // The length of 10 is needed: without it the array would end at the NUL and the test would
        // feed a plain "pseudo=a".
        const QByteArray raw("pseudo=a\0b", 10);
        EXPECT_FALSE(decodeQuery(raw).has_value());
    }

    TEST(QueryDecoder, KeepsKeysInRequestOrder)
    {
        const auto q = decodeQuery("nbpions=4&nbcouleurs=6&doublons=0");
        ASSERT_TRUE(q.has_value());
        EXPECT_EQ(q->keys(), (QList<QString> { "nbpions", "nbcouleurs", "doublons" }));
    }

} // namespace
} // namespace cq
