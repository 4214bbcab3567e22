/*
 * Feeds chunks of bytes to a RequestScanner and checks the Result of each feed, then what the
 * scanner holds: method and target after Complete, the HTTP status after Rejected. One scanner
 * goes on to the next head after a complete one, while each refused head gets a new scanner.
 */
#include "server/requestscanner.h"

#include <gtest/gtest.h>

namespace cq
{
namespace
{

    using Result = RequestScanner::Result;

    ConnectionLimits smallLimits()
    {
        ConnectionLimits l;
        // 400 letters in the request line exceed 300 but not 600, so the answer is 414; 700
        // letters in a header exceed 600 and give 431.
        l.maxRequestLine = 300;
        l.maxHeadBytes = 600;
        l.maxHeaders = 5;
        return l;
    }

    // The target must come out exactly as sent: a stray "%" is still there to be refused.
    TEST(RequestScanner, KeepsTheRawTargetAcrossFragments)
    {
        RequestScanner scanner(smallLimits());
        EXPECT_EQ(scanner.feed("\r\nGET /cqroyale/x.php?p=5%&q=%41 HT"), Result::NeedMore);
        EXPECT_TRUE(scanner.inHead());
        EXPECT_EQ(scanner.feed("TP/1.1\r\nHost: a\r\n"), Result::NeedMore);
        // The head is complete at its blank line. The start of /next behind it is not carried
        // over: the feed below sends that request again from its first byte.
        EXPECT_EQ(scanner.feed("\r\nGET /next HTTP/1.1\r\n"), Result::Complete);
        EXPECT_EQ(scanner.method(), "GET");
        EXPECT_EQ(scanner.target(), "/cqroyale/x.php?p=5%&q=%41");
        EXPECT_FALSE(scanner.inHead());
        EXPECT_EQ(scanner.feed("GET /next HTTP/1.1\n\n"), Result::Complete);
        EXPECT_EQ(scanner.target(), "/next");
    }

    TEST(RequestScanner, RefusesHeadsBeyondTheLimitsAndBodies)
    {
        // The second case never ends its line, so the limit must trip while the line is still
        // coming in.
        const struct {
            QByteArray head;
            int status;
        } cases[] = {
            { "GET /" + QByteArray(400, 'a') + " HTTP/1.1\r\n\r\n", 414 },
            { "GET /" + QByteArray(400, 'a'), 414 },
            { "GET / HTTP/1.1\r\nX: " + QByteArray(700, 'b'), 431 },
            { "GET / HTTP/1.1\r\n" + QByteArray("A: 1\r\n").repeated(6) + "\r\n", 431 },
            { "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 413 },
            { "GET / HTTP/1.1\r\ntransfer-encoding: chunked\r\n\r\n", 413 },
            { "GET /\r\n\r\n", 400 },
            { "GET a HTTP/1.1\r\n\r\n", 400 },
            { "GET / HTTP/1.1\r\nno colon\r\n\r\n", 400 },
        };
        for (const auto &c : cases) {
            RequestScanner scanner(smallLimits());
            EXPECT_EQ(scanner.feed(c.head), Result::Rejected) << c.head.left(60).constData();
            EXPECT_EQ(scanner.rejectStatus(), c.status) << c.head.left(60).constData();
        }
    }

    TEST(RequestScanner, AcceptsAnEmptyBodyDeclaration)
    {
        RequestScanner scanner(smallLimits());
        EXPECT_EQ(scanner.feed("GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\n"), Result::Complete);
    }

} // namespace
} // namespace cq
