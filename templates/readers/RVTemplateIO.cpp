/*
 * Defines the element and attribute names, so that readers and writer agree on one spelling. The
 * strings are constructed while the library loads, and C++ leaves the order between source files
 * open, so a static initialiser elsewhere must not rely on them.
 */
#include "templates/readers/RVTemplateIO.h"

RVTemplateIO::~RVTemplateIO() = default;

const QString RVTemplateIO::wordName = QStringLiteral("name");
const QString RVTemplateIO::wordTemplate = QStringLiteral("template");
// Serves the writer as both document type and root element name, and buildTemplatesFromXML looks
// for the root under it.
const QString RVTemplateIO::wordTemplates2 = QStringLiteral("templates2");
const QString RVTemplateIO::wordDesignElementId = QStringLiteral("designElementId");
const QString RVTemplateIO::wordDesignElementType = QStringLiteral("designElementType");
const QString RVTemplateIO::wordContent = QStringLiteral("content");
// The writer stores the encoded jig type under this name.
const QString RVTemplateIO::wordCategory = QStringLiteral("category");
const QString RVTemplateIO::wordFilename = QStringLiteral("filename");
const QString RVTemplateIO::wordProduct = QStringLiteral("product");
const QString RVTemplateIO::wordAutoThumb = QStringLiteral("autoThumb");
const QString RVTemplateIO::wordSubcategory = QStringLiteral("subcategory");
const QString RVTemplateIO::wordTheme = QStringLiteral("theme");
const QString RVTemplateIO::wordPriceClass = QStringLiteral("priceclass");
const QString RVTemplateIO::word01 = QStringLiteral("01");
const QString RVTemplateIO::wordDescription = QStringLiteral("description");
const QString RVTemplateIO::wordType = QStringLiteral("type");
// The writer fills this attribute with the template's name, the same value as the name attribute.
const QString RVTemplateIO::wordId = QStringLiteral("id");
const QString RVTemplateIO::wordFilter = QStringLiteral("filter");
const QString RVTemplateIO::wordLayout = QStringLiteral("layout");
const QString RVTemplateIO::wordFrame = QStringLiteral("frame");
const QString RVTemplateIO::wordBackground = QStringLiteral("background");
const QString RVTemplateIO::wordExample = QStringLiteral("example");
const QString RVTemplateIO::wordUsableByAssistant = QStringLiteral("usableByAssistant");
// All lower case, unlike isUserLayout; XML names are case-sensitive, so the spelling has to stay
// exactly as it is.
const QString RVTemplateIO::wordIsLocked = QStringLiteral("islocked");
const QString RVTemplateIO::wordIsUserLayout = QStringLiteral("isUserLayout");
const QString RVTemplateIO::wordFixRotation = QStringLiteral("fixRotation");
