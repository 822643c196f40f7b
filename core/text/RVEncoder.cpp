#include "core/text/RVEncoder.h"

#include "core/geometry/RVMath.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QVector>

namespace {

constexpr int MAXIMUM_LENGTH = 999;
// Short texts all get a form of the same length.
constexpr int MINIMUM_PAIRS = 16;
constexpr int PAD_BOUND = 256;

int decimalDigits(uint theNumber)
{
    int digits = 1;
    while (theNumber >= 10) {
        theNumber /= 10;
        ++digits;
    }
    return digits;
}

bool isDigits(QStringView theText)
{
    for (const QChar c : theText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

uint readNumber(QStringView theText)
{
    bool ok = false;
    const uint number = theText.toString().toUInt(&ok);
    return ok ? number : 0;
}

} // namespace

RVEncoder::RVEncoder() = default;

QString RVEncoder::encodeString(const QString &theText)
{
    if (theText.size() > MAXIMUM_LENGTH) {
        qCWarning(rvCoreLog) << "RVEncoder::encodeString -- text of" << theText.size()
                             << "characters is longer than the form allows (999); nothing encoded";
        return QString();
    }
    const int pairs = qMax(theText.size(), MINIMUM_PAIRS);
    QVector<uint> numbers;
    numbers.reserve(2 * pairs);
    int width = 1;
    for (int i = 0; i < pairs; ++i) {
        const uint pad = uint(RVMath::randint(0, PAD_BOUND - 1));
        const uint code = i < theText.size() ? theText.at(i).unicode() : uint(RVMath::randint(0, PAD_BOUND - 1));
        const uint masked = code ^ pad;
        width = qMax(width, qMax(decimalDigits(pad), decimalDigits(masked)));
        numbers << pad << masked;
    }
    QString form;
    form.reserve(2 + 2 * pairs * width + 3);
    form += QStringLiteral("%1").arg(width, 2, 10, QLatin1Char('0'));
    for (const uint number : qAsConst(numbers))
        form += QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    form += QStringLiteral("%1").arg(theText.size(), 3, 10, QLatin1Char('0'));
    return form;
}

QString RVEncoder::decodeString(const QString &theForm)
{
    if (theForm.size() < 5)
        return QString();
    const QStringView form(theForm);
    const QStringView widthField = form.left(2);
    const QStringView countField = form.right(3);
    if (!isDigits(widthField) || !isDigits(countField))
        return QString();
    const int width = int(readNumber(widthField));
    const int count = int(readNumber(countField));
    // A zero width would read empty numbers for ever.
    if (width == 0)
        return QString();

    QStringView body = form.mid(2, form.size() - 5);
    QString text;
    text.reserve(count);
    const auto takeNumber = [&body, width] {
        const QStringView digits = body.left(width);
        body = body.mid(digits.size());
        return readNumber(digits);
    };
    for (int i = 0; i < count && !body.isEmpty(); ++i) {
        const uint pad = takeNumber();
        const uint masked = takeNumber();
        text.append(QChar(ushort(pad ^ masked)));
    }
    return text;
}
