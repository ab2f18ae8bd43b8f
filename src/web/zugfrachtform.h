#pragma once

#include "web/luftfrachtform.h"

// The charter broker's form for rail freight: priced by the road length.
class ZugfrachtForm : public LuftfrachtForm
{
    Q_OBJECT

public:
    explicit ZugfrachtForm(QWidget *parent = nullptr);

public slots:
    // Offers need two different stations with a known connection.
    void onComboBoxChanged();
};
