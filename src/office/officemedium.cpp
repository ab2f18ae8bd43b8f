/*
 * Hands the shared OfficePictures base its rectangles and picture paths for one office size; the
 * picture warm-up also reads folder() without building an office.
 */
#include "office/officemedium.h"

const OfficeRects &OfficeMedium::officeRects()
{
    static const OfficeRects r{
        QRect(981, 727, 115, 97), QRect(444, 320, 488, 472), QRect(358, 648, 86, 62),
        QRect(994, 492, 286, 284), QRect(406, 524, 118, 124), QRect(506, 461, 563, 222),
        QRect(669, 112, 277, 479), QRect(272, 511, 134, 103), QRect(394, 216, 157, 111),
        QRect(160, 626, 105, 62), QRect(278, 611, 105, 75),  QRect(425, 580, 32, 32)};
    return r;
}

const OfficeFolder &OfficeMedium::folder()
{
    // Both pda_klingeln pictures come from office/small although the folder is office/medium, so
    // replacing them changes the small office too.
    static const OfficeFolder f{QStringLiteral(".\\office/medium/"), false,
                                QStringLiteral(".\\office/small/pda_klingeln_aktiv.png"),
                                QStringLiteral(".\\office/small/pda_klingeln_hovered.png")};
    return f;
}

OfficeMedium::OfficeMedium()
    : OfficePictures(folder(), &officeRects())
{
}
