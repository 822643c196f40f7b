#include "testsupport/RVTestEnvironment.h"

#include <QFileInfo>

#include <gmock/gmock.h>
#include <stdexcept>

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// A photo that is not there ends the calling test at once with the path it looked for, rather
// than handing out a path to nothing that the test might wait on.
TEST(RVTestEnvironmentPhotoPath, AMissingPhotoEndsTheTestNamingItsPath)
{
    EXPECT_TRUE(QFileInfo(RVTestEnvironment::photoPath()).isDir());
    EXPECT_TRUE(QFileInfo(RVTestEnvironment::photoPath(QStringLiteral("orientation/landscape_6.jpg"))).isFile());
    for (const QString &name : {QStringLiteral("no_such_photo.jpg"), QStringLiteral("no_such_folder/Canon_40D.jpg")}) {
        const std::string path = (RVTestEnvironment::photoPath() + QLatin1Char('/') + name).toStdString();
        EXPECT_THAT([&name] { RVTestEnvironment::photoPath(name); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("The test photos are missing: " + path)));
    }
}
