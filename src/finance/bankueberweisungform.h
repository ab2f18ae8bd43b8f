#pragma once

#include "finance/bankform.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The transfer of a bank site to the player's other account. The field
// takes amounts as money is shown ("1,00"), and the button acts only on a
// complete one; the bank re-checks every transfer.
class BankUeberweisungForm : public BankForm
{
    Q_OBJECT

public:
    // What the amount field lets the player type (every prefix of it).
    static const char *const Muster;

public slots:
    // Whether the typed amount fits the source balance now.
    void onTextChanged(const QString &summe);

protected:
    BankUeberweisungForm(bool geschaeft, QWidget *parent);

    void einrichten(QLineEdit *feld, QPushButton *knopf, QLabel *status);

private slots:
    void onUeberweisungClicked();

private:
    QLineEdit *m_feld = nullptr;
    QPushButton *m_knopf = nullptr;
    QLabel *m_status = nullptr;
};
