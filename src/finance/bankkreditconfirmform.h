#pragma once

#include "finance/bankform.h"
#include "finance/kredit.h"

class QLabel;
class QPushButton;

// The offer table of a granted credit application: the five fixed credit
// sizes at the account's current rates. Each row keeps its raw values.
class BankKreditConfirmForm : public BankForm
{
    Q_OBJECT

public:
    // Fills the five offers the bank makes at this moment.
    void fuelleAngebote();
    // The offer of the current row as its cells keep it; false for none.
    bool gewaehltesAngebot(Kreditangebot &angebot) const;

    QPushButton *okKnopf() const { return m_ok; }
    QPushButton *abbrechenKnopf() const { return m_abbrechen; }
    QTableWidget *tabelle() const { return m_tabelle; }

protected:
    BankKreditConfirmForm(bool geschaeft, QWidget *parent);

    void einrichten(QTableWidget *tabelle, QPushButton *ok, QPushButton *abbrechen, QLabel *hintergrund);

private:
    QTableWidget *m_tabelle = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_abbrechen = nullptr;
};
