/*
 * Writes a theme list, five template files and a folder of calendar pages, and reads them back
 * through loading jobs, either in the test's own thread or several at once on the pool. SetUp
 * fills the tree and stores the path of each template file, which files() lists for tests that go
 * through them all. Both ways of loading pass their templates to keep(), which enters them in the
 * inherited myTemplates so that TearDown deletes them. products() and categories() turn a template
 * into plain strings that a test can compare.
 */
#pragma once

#include "core/jobs/RVBackgroundJobManager.h"
#include "templates/model/RVTemplateFrame.h"
#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"
#include "templates/tests/readers/RVReadTemplateFile.h"
#include "templates/tests/readers/RVSVGTemplateFixture.h"

#include <QImage>

/*
 * A design-content tree with one template file per format, read by the loading job: the
 * old format, XML2 with a common filter and as a single template, theme contents with two
 * book versions and a calendar folder with a master, its pages and an embedded calendar.
 * The themes are made once per process, so each test runs in a fresh one.
 */
class RVTemplateContentTree : public RVSVGTemplateFixture
{
protected:
    void SetUp() override
    {
        RVSVGTemplateFixture::SetUp();
        // "winter" is the theme that OLD and CONTENTS name, so the list must be in place before a
        // job reads either of them.
        writeContent("themes/main.xml",
                     "<themes><theme id=\"normal\" producttype=\"gift\" expiry=\"299912312359\"/>"
                     "<theme id=\"winter\" producttype=\"gift\" expiry=\"299912312359\"/></themes>");
        myOld = writeContent("categories/layouts/old.xml", OLD);
        myXML2 = writeContent("categories/layouts/layouts2.xml", XML2);
        mySingle = writeContent("categories/layouts/single.xml", SINGLE);
        myContents = writeContent("categories/themes/contents.xml", CONTENTS);
        // A failed ASSERT in writeCalendar leaves only that method: the failure is recorded,
        // myCalendar stays empty and SetUp returns as usual.
        writeCalendar();
    }

    // The order is fixed, and loadOnThePool keeps the order of its paths, so results can be
    // matched to files by index.
    QStringList files() const { return {myOld, myXML2, mySingle, myContents, myCalendar}; }

    /// The templates of thePath read by a job in this thread; kept until the test ends.
    QList<RVTemplate *> load(const QString &thePath) { return keep(rvReadTemplateFile(thePath)); }

    /// The templates of each of thePaths, read by jobs on the pool at once.
    QList<QList<RVTemplate *>> loadOnThePool(const QStringList &thePaths)
    {
        // The vector may move its pointers as it grows, but the jobs stay at their addresses while
        // the pool runs them. They are destroyed on return, after the second loop has waited for
        // each.
        std::vector<std::unique_ptr<RVJobLoadTemplateFile>> jobs;
        for (const QString &path : thePaths) {
            jobs.emplace_back(new RVJobLoadTemplateFile(new RVTemplateLoaderLoadingInfo(QFileInfo(path))));
            // Scheduling all jobs before waiting for the first lets them overlap; waiting in this
            // loop would run them one after the other.
            jobs.back()->schedule();
        }
        QList<QList<RVTemplate *>> templates;
        for (const auto &job : jobs) {
            // The job fills its loading info on another thread, so the templates may be read only
            // after this wait.
            job->waitUntilReleased();
            // Called in the test's thread, so myTemplates needs no lock. The results follow the
            // order of thePaths, whichever job ends first.
            templates << keep(job->loadingInfo()->templates());
        }
        return templates;
    }

    // Hands the templates to the fixture, which deletes them in TearDown, and returns the same
    // list. A template must not be passed twice, or it would be deleted twice.
    QList<RVTemplate *> keep(const QList<RVTemplate *> &theTemplates)
    {
        myTemplates.insert(myTemplates.end(), theTemplates.begin(), theTemplates.end());
        return theTemplates;
    }

    static QStringList products(const RVTemplate *theTemplate)
    {
        QStringList codes;
        for (const RVProductType &type : theTemplate->explicitProductTypes())
            codes << type.productName();
        return codes;
    }

    static QStringList categories(const RVTemplate *theTemplate, RVCategoryType theType)
    {
        QStringList names;
        for (const RVThematicCategory &category : theTemplate->thematicCategories(theType))
            names << category.name();
        // Sorted so that a test can list the expected names alphabetically, whatever order the
        // template gives them in.
        names.sort();
        return names;
    }

    // Three kinds of entry under one theme: a layout with an image and a text area, an entry with
    // just a file name and a category, and a frame whose size stands in a child element instead of
    // in attributes.
    static constexpr const char *OLD =
        "<templates theme=\"winter\">"
        "<template name=\"quer\" width=\"300\" height=\"200\" priceclass=\"03\" subcategory=\"Reise\" "
        "designElementType=\"layout\" filename=\"quer.png\"><imagearea left=\"0\" top=\"0\" right=\"100\" "
        "bottom=\"100\"/><textarea left=\"100\" top=\"0\" right=\"300\" bottom=\"50\"/></template>"
        "<template name=\"1234\" category=\"hintergrund\" filename=\"bg.jpg\" pagetype=\"normal\"/>"
        "<template name=\"rahmen\" material=\"tolvan\" designElementType=\"frame\" priceclass=\"R2\"><total "
        "width=\"100\" height=\"100\"/><imagearea left=\"10\" top=\"10\" right=\"90\" bottom=\"90\"/></template>"
        "</templates>";
    // The product stands in the filter shared by the file and the subcategory in the template's
    // own, so a template shows both only when the two filters are combined.
    static constexpr const char *XML2 =
        "<templates2><filter><product>CAL1</product></filter>"
        "<template name=\"zwei\"><filter><subcategory>Sommer</subcategory></filter>"
        "<layout width=\"1000\" height=\"500\" mirrored=\"both\">"
        "<imagearea left=\"0\" top=\"0\" right=\"400\" bottom=\"500\"/></layout></template></templates2>";
    // Here the template element is itself the root, with no list around it.
    static constexpr const char *SINGLE =
        "<template name=\"eins\" defaultRotation=\"90\"><filter><product>ALB7</product></filter>"
        "<layout width=\"10\" height=\"10\"><textarea left=\"0\" top=\"0\" right=\"5\" bottom=\"5\"/></layout>"
        "</template>";
    // The first book version has a path prefix, a thumbnail, a description and three templates: a
    // cover with file names of its own, one with a price class and a layout, and an empty one. The
    // second leaves all that out and has a single empty template.
    static constexpr const char *CONTENTS =
        "<contents><content theme_id=\"winter\"><category>Schnee</category>"
        "<bookversion pathprefix=\"a/b\"><booktypes><booktype>ALB6</booktype></booktypes>"
        "<thumbnail filename=\"t.png\"/><description>Winterbuch</description><templates>"
        "<template align=\"cover\"><imagename>u.jpg</imagename><pdfname>u.pdf</pdfname></template>"
        "<template><priceclass>05</priceclass><layout width=\"10\" height=\"10\"><imagearea left=\"0\" top=\"0\" "
        "right=\"5\" bottom=\"5\"/></layout></template><template/></templates></bookversion>"
        "<bookversion><booktypes><booktype>ALB9</booktype></booktypes><templates><template/></templates>"
        "</bookversion></content></contents>";

    void writeCalendar()
    {
        const QString folder = QStringLiteral("categories/SVGCalendars/a-b-c/");
        // QImage::save creates no folders, so the folder must exist before the images are saved.
        QDir().mkpath(contentPath(folder));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(contentPath(folder + QStringLiteral("hires.png"))));
        ASSERT_TRUE(image.save(contentPath(folder + QStringLiteral("preview.png"))));
        writeContent(folder + QStringLiteral("grid.svg"),
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ruma=\"r\" width=\"10\" height=\"10\"><g>"
                     "<rect x=\"1\" y=\"1\" width=\"2\" height=\"2\" ruma:click=\"share_column_1\"/></g></svg>");
        const QString transfer =
            QStringLiteral("<g ruma:layertype=\"transfer\"><image x=\"0\" y=\"0\" width=\"100\" height=\"50\"/></g>");
        // The price class 07 differs from the 01 that calendarPage gives each page, so a test can
        // tell which of the two was used. The reference names the image from the content folder
        // on.
        const QString hires = QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"%1hires.png\" "
                                             "ruma:content_ref=\"X\" ruma:priceclass=\"07\"/></g>")
                                  .arg(folder);
        // No gone.png is written, so of the two references only the preview leads to a file. It is
        // a bare name, unlike the other reference.
        const QString preview = QStringLiteral("<g ruma:layertype=\"reference\"><image ruma:hiresref=\"%1gone.png\" "
                                               "ruma:previewref=\"preview.png\"/></g>")
                                    .arg(folder);
        const QString embed =
            QStringLiteral("<g ruma:layertype=\"render\"><g><image ruma:cal_embed=\"true\" xlink:href=\"grid.svg\" "
                           "x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></g></g>");
        // The first page has a transfer and a hires layer; the second adds the embedded grid and
        // has the preview in place of the hires image.
        writeContent(folder + QStringLiteral("a-b-c0.svg"), calendarPage(transfer + hires).toUtf8());
        writeContent(folder + QStringLiteral("a-b-c1.svg"), calendarPage(transfer + embed + preview).toUtf8());
        // The master has no layers of its own and names its two pages. Its path is the only one
        // kept, so the pages are reached through it.
        myCalendar =
            writeContent(folder + QStringLiteral("a-b-c.svg"),
                         calendarPage(QString(),
                                      QStringLiteral("<ruma:multipage><ruma:page xlink:href=\"a-b-c0.svg\"/>"
                                                     "<ruma:page xlink:href=\"a-b-c1.svg\"/></ruma:multipage>"))
                             .toUtf8());
    }

    // The layers come first among the parameters but second in the text: theBlock goes inside the
    // ruma:template element and theLayers after the metadata.
    static QString calendarPage(const QString &theLayers, const QString &theBlock = QString())
    {
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ruma=\"r\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"900\" height=\"600\"><metadata>"
                              "<ruma:template><ruma:product>20x30AGP</ruma:product>"
                              "<ruma:priceclass>01</ruma:priceclass>%1</ruma:template></metadata>%2</svg>")
            .arg(theBlock, theLayers);
    }

    QString myOld;
    QString myXML2;
    QString mySingle;
    QString myContents;
    QString myCalendar;
};
