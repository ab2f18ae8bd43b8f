#include "web/browserform.h"

#include <QIcon>

BrowserForm::BrowserForm(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    setWindowTitle(QStringLiteral("RaruRozez"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_rarurozez_small.png")));
}

void BrowserForm::onOpenSpedition()
{
}
