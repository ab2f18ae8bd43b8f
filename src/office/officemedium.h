#pragma once

#include "office/office.h"

// The medium office (head branch of size class 1).
class OfficeMedium : public OfficePictures
{
public:
    OfficeMedium();
    static const OfficeRects &officeRects();
    static const OfficeFolder &folder();
};
