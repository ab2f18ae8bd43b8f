#pragma once

#include "finance/bankform.h"

class BankKreditConfirmForm;
class DesktopWindow;
class QLabel;
class QPushButton;
class SimpleMessageBox;

// The credits of a bank site: the running credits, the application and
// the offer window. The bank decides whether to grant and books the
// credit; the form only shows and forwards.
class BankKreditForm : public BankForm
{
    Q_OBJECT

public:
    DesktopWindow *m_confirmWindow = nullptr;
    BankKreditConfirmForm *m_confirmForm = nullptr;
    DesktopWindow *m_abgelehntWindow = nullptr;
    SimpleMessageBox *m_abgelehntBox = nullptr;

public slots:
    // Refills the credit table and the overdraft warning.
    void updateKreditAnzeige();

protected:
    BankKreditForm(bool geschaeft, QWidget *parent);

    void einrichten(QTableWidget *tabelle, QPushButton *antrag, QLabel *warnung, BankKreditConfirmForm *angebote);
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onKreditantragClicked();
    void onKreditConfirmOkClicked();
    void onKreditConfirmCancelClicked();
    void onKreditAbgelehntOkClicked();

private:
    void zeigeAbgelehnt(const QString &text);
    // Back to the idle state: table usable, the button while the balance is positive.
    void freigeben();

    QTableWidget *m_tabelle = nullptr;
    QPushButton *m_antrag = nullptr;
    QLabel *m_warnung = nullptr;
};
