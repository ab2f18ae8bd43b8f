#include "fleet/fuhrparkform.h"

#include "office/officeresources.h"

#include <QIcon>

FuhrparkForm::FuhrparkForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Fuhrpark"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_fuhrpark_small.png")));
}

void FuhrparkForm::refresh()
{
}
