#include "dispatch/dispoform.h"

#include "office/officeresources.h"

#include <QIcon>

DispoForm::DispoForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Disposition"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_dispo_small.png")));
}

void DispoForm::leaveDispo()
{
}

void DispoForm::refresh()
{
}

void DispoForm::onNeueSendung(int sendungId)
{
    Q_UNUSED(sendungId);
}
