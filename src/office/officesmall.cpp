/*
 * Hands the shared OfficePictures base its rectangles and picture paths for one office size,
 * through static getters that need no object.
 */
#include "office/officesmall.h"

const OfficeRects &OfficeSmall::officeRects()
{
    static const OfficeRects r{
        QRect(917, 720, 102, 102), QRect(367, 311, 474, 511), QRect(269, 666, 85, 57),
        QRect(905, 498, 323, 254), QRect(308, 529, 130, 137), QRect(409, 454, 570, 212),
        QRect(103, 14, 280, 577),  QRect(164, 515, 144, 111), QRect(830, 180, 142, 112),
        QRect(52, 647, 106, 59),   QRect(187, 622, 104, 75),  QRect(325, 585, 32, 32)};
    return r;
}

const OfficeFolder &OfficeSmall::folder()
{
    static const OfficeFolder f{QStringLiteral(".\\office/small/"), false,
                                QStringLiteral(".\\office/small/pda_klingeln_aktiv.png"),
                                QStringLiteral(".\\office/small/pda_klingeln_hovered.png")};
    return f;
}

// The base receives a pointer to the rectangles, so officeRects() must go on returning a static
// object, not a temporary.
OfficeSmall::OfficeSmall()
    : OfficePictures(folder(), &officeRects())
{
}
