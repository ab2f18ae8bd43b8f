#pragma once

#include "web/luftfrachtform.h"

// The charter broker's form for sea freight.
class SeefrachtForm : public LuftfrachtForm
{
    Q_OBJECT

public:
    explicit SeefrachtForm(QWidget *parent = nullptr);
};
