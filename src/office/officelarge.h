#pragma once

#include "office/office.h"

// The large office (head branch of size class 2).
class OfficeLarge : public OfficePictures
{
public:
    OfficeLarge();
    static const OfficeRects &officeRects();
    static const OfficeFolder &folder();
};
