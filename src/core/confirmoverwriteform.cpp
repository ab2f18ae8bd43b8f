#include "core/confirmoverwriteform.h"

ConfirmOverwriteForm::ConfirmOverwriteForm(QWidget *parent)
    : QFrame(parent)
{
    setupUi(this);
    resize(sizeHint().expandedTo(size()));
    hide();
}
