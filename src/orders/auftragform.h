#pragma once

#include "ui_auftragform.h"

#include <QFrame>
#include <QList>
#include <QPair>

class DesktopWindow;
class FrachtVersicherungForm;
class SimpleMessageBox;

// The office computer's orders application: running and finished orders,
// and cargo insurance for a running order.
class AuftragForm : public QFrame, public Ui::AuftragForm
{
    Q_OBJECT

public:
    explicit AuftragForm(QWidget *parent = nullptr);

    // Called when the office computer opens this page.
    void refresh();

    void updateLaufende();
    void updateAbgeschlossene();

    FrachtVersicherungForm *versicherungForm;
    DesktopWindow *versicherungWindow;
    SimpleMessageBox *messageBox;
    DesktopWindow *messageWindow;

    // The running table's selection as (row, order number).
    QList<QPair<int, int>> auswahl;
    // The orders the open insurance dialog is for, taken when it opened: the
    // table is refilled under the dialog and its rows then hold other orders.
    QList<int> zuVersichern;

public slots:
    void onDataChanged();
    void onTabChanged(int index);
    void onVersichernButtonClicked();
    void onFrachtVersicherungCancelClicked();
    void onFrachtVersicherungOkayClicked();
    void onItemSelectionChanged();
    void onFehlerMessageBoxOkClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setVersichernButtonState();
    void showFehler(const QString &text);

    bool tabellenVeraltet = false;
};
