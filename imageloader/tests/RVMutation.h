#pragma once

#include <QByteArray>
#include <QList>

#include <random>

/*
 * Seeded mutations of outside files for the fuzz loops inside the unit tests: bit flips,
 * boundary bytes, 0xFFFF lengths, truncation, removed, repeated and inserted bytes, and
 * optional pieces (markers, tags) spliced in.
 */
namespace RVMutation {

/// One to four mutations of theSeed, drawn from theRandom.
inline QByteArray mutated(const QByteArray &theSeed, std::mt19937 &theRandom, const QList<QByteArray> &thePieces = {})
{
    QByteArray data = theSeed;
    std::uniform_int_distribution<int> steps(1, 4);
    std::uniform_int_distribution<int> kind(0, 7);
    for (int step = steps(theRandom); step > 0 && !data.isEmpty(); --step) {
        std::uniform_int_distribution<int> at(0, data.size() - 1);
        const int position = at(theRandom);
        switch (kind(theRandom)) {
        case 0:
            data[position] = char(data.at(position) ^ (1 << std::uniform_int_distribution<int>(0, 7)(theRandom)));
            break;
        case 1: {
            static const char values[] = {0x00, char(0xFF), 0x7F, char(0x80), 0x01, char(0xFE)};
            data[position] = values[std::uniform_int_distribution<int>(0, 5)(theRandom)];
            break;
        }
        case 2:
            // Sizes and lengths are 16 or 32 bits wide in every header.
            data.replace(position, 2, QByteArray(2, char(0xFF)));
            break;
        case 3:
            data.truncate(position);
            break;
        case 4:
            data.remove(position, std::uniform_int_distribution<int>(1, 64)(theRandom));
            break;
        case 5:
            data.insert(position, data.mid(at(theRandom), std::uniform_int_distribution<int>(1, 256)(theRandom)));
            break;
        case 6:
            data.insert(position, char(std::uniform_int_distribution<int>(0, 255)(theRandom)));
            break;
        default:
            if (!thePieces.isEmpty())
                data.insert(position,
                            thePieces.at(std::uniform_int_distribution<int>(0, thePieces.size() - 1)(theRandom)));
            break;
        }
    }
    return data;
}

} // namespace RVMutation
