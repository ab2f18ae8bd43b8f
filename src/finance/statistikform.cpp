#include "finance/statistikform.h"

#include <QIcon>

StatistikForm::StatistikForm(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    setWindowTitle(QStringLiteral("Statistiken"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_statistik_small.png")));
}
