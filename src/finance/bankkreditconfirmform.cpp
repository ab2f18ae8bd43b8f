#include "finance/bankkreditconfirmform.h"

#include "finance/bank.h"
#include "finance/geld.h"
#include "finance/raten.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

BankKreditConfirmForm::BankKreditConfirmForm(bool geschaeft, QWidget *parent) : BankForm(geschaeft, parent) {}

void BankKreditConfirmForm::einrichten(QTableWidget *tabelle, QPushButton *ok, QPushButton *abbrechen,
                                       QLabel *hintergrund)
{
    m_tabelle = tabelle;
    m_ok = ok;
    m_abbrechen = abbrechen;
    hintergrund->setScaledContents(false);
    setStyleSheet(stil(geschaeft(), StilAngebot));
}

void BankKreditConfirmForm::fuelleAngebote()
{
    const Bank *b = konto();
    m_tabelle->clearContents();
    m_tabelle->setRowCount(Bank::AnzahlZinssaetze);
    for (int i = 0; i < Bank::AnzahlZinssaetze; ++i) {
        const int summe = Bank::AngebotSummen[i];
        const int laufzeit = Bank::AngebotLaufzeiten[i];
        const double satz = b ? b->zinssatz(i) : Bank::BasisZinssaetze[i];
        const int rate = computeMonatsrate(summe, satz, laufzeit);
        const QString texte[4] = {Geld::text(summe) + QStringLiteral(" EUR"), QStringLiteral("%1 Monate").arg(laufzeit),
                                  QStringLiteral("%1 %").arg(QString::number(satz)),
                                  Geld::text(rate) + QStringLiteral(" EUR")};
        const QVariant werte[4] = {summe, laufzeit, satz, rate};
        for (int c = 0; c < 4; ++c) {
            auto *z = new QTableWidgetItem(texte[c]);
            z->setData(Qt::UserRole, werte[c]);
            z->setTextAlignment(Qt::AlignCenter);
            m_tabelle->setItem(i, c, z);
        }
    }
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int BankKreditConfirmForm::gewaehltesAngebot() const
{
    const int zeile = m_tabelle->currentRow();
    return zeile >= 0 && zeile < Bank::AnzahlZinssaetze ? zeile : -1;
}
