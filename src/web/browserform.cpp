#include "web/browserform.h"

#include "office/officeresources.h"

#include <QIcon>

BrowserForm::BrowserForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("RaruRozez"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_rarurozez_small.png")));
}

void BrowserForm::onOpenSpedition()
{
}
