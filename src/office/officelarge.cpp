/*
 * Hands the shared OfficePictures base the rectangles and picture paths of one office size, from
 * static tables built on first use.
 */
#include "office/officelarge.h"

const OfficeRects &OfficeLarge::officeRects()
{
    // The entries go by position. QRect takes left, top, width and height, so the first one covers
    // x 1030 to 1156 and y 758 to 861.
    static const OfficeRects r{
        QRect(1030, 758, 127, 104), QRect(440, 342, 472, 511), QRect(298, 766, 94, 74),
        QRect(970, 514, 266, 252),  QRect(298, 604, 142, 137), QRect(392, 504, 604, 188),
        QRect(932, 134, 259, 393),  QRect(53, 604, 189, 154),  QRect(512, 182, 147, 107),
        QRect(72, 769, 112, 69),    QRect(187, 732, 108, 82),  QRect(320, 660, 32, 32)};
    return r;
}

const OfficeFolder &OfficeLarge::folder()
{
    static const OfficeFolder f{QStringLiteral(".\\office/large/"), true,
                                QStringLiteral(".\\office/large/pda_klingeln_aktiv_large.png"),
                                QStringLiteral(".\\office/large/pda_klingeln_hovered_large.png")};
    return f;
}

OfficeLarge::OfficeLarge()
    : OfficePictures(folder(), &officeRects())
{
}
