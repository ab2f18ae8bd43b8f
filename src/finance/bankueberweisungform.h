#pragma once

#include "finance/bankform.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The transfer of a bank site to the player's other account. The field
// takes amounts as money is shown ("1,00") and every prefix of one; what is
// typed so far counts ("1" is 1,00 EUR, "12,5" is 12,50 EUR). The balance is
// tested at each keystroke only: the click books.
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
