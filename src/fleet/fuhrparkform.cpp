#include "fleet/fuhrparkform.h"

#include <QIcon>

FuhrparkForm::FuhrparkForm(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    setWindowTitle(QStringLiteral("Fuhrpark"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_fuhrpark_small.png")));
}

void FuhrparkForm::refresh()
{
}
