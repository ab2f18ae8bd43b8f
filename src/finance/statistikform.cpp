#include "finance/statistikform.h"

#include "office/officeresources.h"

#include <QIcon>

StatistikForm::StatistikForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Statistiken"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_statistik_small.png")));
}
