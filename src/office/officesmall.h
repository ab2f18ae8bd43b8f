#pragma once

#include "office/office.h"

// The small office (head branch of size class 0).
class OfficeSmall : public OfficePictures
{
public:
    OfficeSmall();
    static const OfficeRects &officeRects();
    static const OfficeFolder &folder();
};
