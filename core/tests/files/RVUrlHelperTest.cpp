/*
 * Checks the URL helpers for local files and for query strings. The file test passes one QFileInfo
 * through several calls to show when it is filled, and the query test adds two values under one
 * key and removes them again.
 */
#include "core/files/RVUrlHelper.h"

#include "testsupport/RVTestEnvironment.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

TEST(RVUrlHelper, FileUrls)
{
    RVTestTree tree;
    const QString existing = tree.write(QStringLiteral("a b.jpg"), "x");
    const QUrl fileUrl = QUrl::fromLocalFile(existing);
    EXPECT_TRUE(RVUrlHelper::isFileSystemUrl(fileUrl));
    EXPECT_EQ(RVUrlHelper::toPath(fileUrl), existing);
    QFileInfo info;
    EXPECT_TRUE(RVUrlHelper::isExistingFile(fileUrl, info));
    EXPECT_EQ(info.absoluteFilePath(), existing);

    const QString missing = tree.path(QStringLiteral("missing.jpg"));
    // The info is filled even when the file does not exist, so a caller can still report the path.
    EXPECT_FALSE(RVUrlHelper::isExistingFile(QUrl::fromLocalFile(missing), info));
    EXPECT_EQ(info.absoluteFilePath(), missing);

    const QUrl web(QStringLiteral("https://example.org/a.jpg"));
    EXPECT_FALSE(RVUrlHelper::isFileSystemUrl(web));
    EXPECT_TRUE(RVUrlHelper::toPath(web).isEmpty());
    // A web address gives no path and leaves the info alone, which therefore still names the
    // missing file from the call before.
    EXPECT_FALSE(RVUrlHelper::isExistingFile(web, info));
    EXPECT_EQ(info.absoluteFilePath(), missing);
}

TEST(RVUrlHelper, QueryItems)
{
    QUrl url(QStringLiteral("https://example.org/api?a=1"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("key"), QStringLiteral("one"));
    // The "&" and "=" in this value must be encoded when added; otherwise the query would split
    // into further items. The first value under the key stays beside it.
    RVUrlHelper::addQueryItem(url, QStringLiteral("key"), QStringLiteral("two & three=4"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("key"), QUrl::FullyDecoded),
              (QStringList {QStringLiteral("one"), QStringLiteral("two & three=4")}));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("a")), QStringLiteral("1"));

    // Both values of the key go, while the unrelated item keeps its place and spelling.
    RVUrlHelper::removeAllQueryItems(url, QStringLiteral("key"));
    EXPECT_EQ(url.toString(), QStringLiteral("https://example.org/api?a=1"));
}

} // namespace
