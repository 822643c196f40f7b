/*
 * Cuts a full path down to its short name at construction. The SVG checks then work on that short
 * name, while the shipped content check goes back to the full path. An SVG file under the calendar
 * prefix is judged by its folder, any other by the characters before its suffix.
 */
#include "templates/registry/RVTemplateSourceFile.h"

#include "core/config/RVDirectoryConfig.h"
#include "templates/model/RVTemplateFileInfo.h"

namespace {
const QString CALENDAR_PREFIX = QStringLiteral("/SVGCalendars/");
const QString SVG_SUFFIX = QStringLiteral(".svg");
const QString CATEGORIES = QStringLiteral("categories");

// The shipped content does not move while the program runs.
const QString &shippedContentPath()
{
    static const QString theShipped = RVDirectoryConfig::instance()->tavelloDirectory(QString(), false).absolutePath();
    return theShipped;
}

} // namespace

RVTemplateSourceFile::RVTemplateSourceFile(const QString &theFullName)
    : myFullName(theFullName)
    , myShortName(shortenFullName(theFullName))
{
}

RVTemplateSourceFile::~RVTemplateSourceFile() = default;

QString RVTemplateSourceFile::shortenFullName(const QString &theFullName) const
{
    const int index = theFullName.lastIndexOf(CATEGORIES);
    // Without "categories" in the path, the short name is the whole path.
    if (index < 0)
        return theFullName;
    return theFullName.mid(index + CATEGORIES.size());
}

bool RVTemplateSourceFile::operator==(const RVTemplateSourceFile &theOther) const
{
    return myShortName == theOther.myShortName && myFullName == theOther.myFullName;
}

bool RVTemplateSourceFile::isSVGMasterFile() const
{
    if (!myShortName.endsWith(SVG_SUFFIX, Qt::CaseInsensitive))
        return false;
    if (myShortName.startsWith(CALENDAR_PREFIX))
        return isSVGCalendarPageFile();
    return isOtherSVGHookFile();
}

bool RVTemplateSourceFile::isSVGCalendarPageFile() const
{
    const QStringList parts = myShortName.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return false;
    const QString folder = parts.at(parts.size() - 2);
    // "/SVGCalendars/a-b-c/a-b-c_2.svg" passes: the folder "a-b-c" has two dashes and the file
    // name starts with it.
    return folder.count(QLatin1Char('-')) >= 2 && parts.last().startsWith(folder);
}

bool RVTemplateSourceFile::isOtherSVGHookFile() const
{
    const int size = myShortName.size();
    // ".svg" takes four characters, so size - 5 is the last one before it; the guard keeps size -
    // 6 in range. "page1.svg" passes, "page2.svg" and "page11.svg" do not.
    if (size <= 5)
        return false;
    return myShortName.at(size - 5) == QLatin1Char('1') && !myShortName.at(size - 6).isDigit();
}

bool RVTemplateSourceFile::isPreinstalled() const
{
    // The separator keeps a sibling such as ".../tavello2/" out of the shipped content.
    return RVTemplateFileInfo::baseTavelloPath(myFullName).startsWith(shippedContentPath() + QLatin1Char('/'));
}
