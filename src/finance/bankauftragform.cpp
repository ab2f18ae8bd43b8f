/*
 * Fills a table with an account's standing orders, one row each, as centred text. einrichten()
 * must run first, since it stores the table that fuelleDauerauftraege() writes to; the latter can
 * then be called again to refresh it.
 */
#include "finance/bankauftragform.h"

#include "finance/bank.h"
#include "finance/geld.h"

#include <QTableWidget>

BankAuftragForm::BankAuftragForm(bool geschaeft, QWidget *parent) : BankForm(geschaeft, parent) {}

QString BankAuftragForm::intervallText(int intervall)
{
    switch (intervall) {
    case 12: return QStringLiteral("jährliche Abbuchung");
    case 6: return QStringLiteral("halbjährliche Abbuchung");
    case 3: return QStringLiteral("vierteljährliche Abbuchung");
    default: return QStringLiteral("monatliche Abbuchung");
    }
}

void BankAuftragForm::einrichten(QTableWidget *tabelle)
{
    m_tabelle = tabelle;
    setStyleSheet(stil(geschaeft(), StilListe));
    hide();
    fuelleDauerauftraege();
}

void BankAuftragForm::fuelleDauerauftraege()
{
    const Bank *b = konto();
    m_tabelle->clearContents();
    // Without a running game konto() is null and the table is left with no rows.
    const int n = b ? b->dauerauftraege.size() : 0;
    // The rows must exist before setItem() can place a cell in them.
    m_tabelle->setRowCount(n);
    int zeile = 0;
    if (b) {
        for (const Dauerauftrag &d : b->dauerauftraege) {
            // The order of the texts is the column order.
            const QString texte[4] = {d.text, d.empfaenger, Geld::text(d.betrag) + QStringLiteral(" EUR"),
                                      intervallText(d.intervall)};
            for (int c = 0; c < 4; ++c) {
                auto *z = new QTableWidgetItem(texte[c]);
                z->setTextAlignment(Qt::AlignCenter);
                // The table takes ownership of the item and deletes it on the next
                // clearContents().
                m_tabelle->setItem(zeile, c, z);
            }
            ++zeile;
        }
    }
    abschliessen(m_tabelle, n, n > 0);
}
