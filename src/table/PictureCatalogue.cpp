#include "table/PictureCatalogue.h"

namespace qn {
namespace {

bool IsDeckPicture(int n)
{
    return (n >= 100 && n <= 153) || (n >= 200 && n <= 253);
}

bool IsWildDeucePicture(int n)
{
    for (int base : {300, 400})
        for (int deuce : {2, 15, 28, 41})
            if (n == base + deuce)
                return true;
    return false;
}

}  // namespace

std::optional<QSize> PictureSize(int n)
{
    if (IsDeckPicture(n) || IsWildDeucePicture(n))
        return QSize(83, 116);
    if (n >= 1000 && n <= 1009)
        return QSize(14, 15);
    if (n >= 3000 && n <= 3013)
        return QSize(136, n == 3000 ? 12 : 13);
    if (n >= 6001 && n <= 6015)
        return QSize(68, 30);
    if (n >= 6101 && n <= 6104)
        return QSize(55, 20);
    if (n >= 4001 && n <= 4005)
        return QSize(57, 138);
    if (n >= 5001 && n <= 5005)
        return QSize(57, 152);
    if ((n >= 8501 && n <= 8505) || (n >= 9601 && n <= 9605))
        return QSize(57, 124);
    switch (n) {
    case 2000: return QSize(220, 19);
    case 2001: return QSize(304, 129);
    case 2002: return QSize(240, 38);
    case 4000: return QSize(431, 142);
    case 4006: return QSize(16, 120);
    case 4007: return QSize(24, 84);
    case 5000: return QSize(431, 156);
    case 5006:
    case 5007: return QSize(18, 103);
    case 8500:
    case 9600: return QSize(431, 128);
    case 6016: return QSize(29, 33);
    case 6017: return QSize(29, 32);
    default: return std::nullopt;
    }
}

QList<int> AllPictureNumbers()
{
    QList<int> numbers;
    for (int n = 100; n <= 9605; ++n)
        if (PictureSize(n))
            numbers.append(n);
    return numbers;
}

}  // namespace qn
