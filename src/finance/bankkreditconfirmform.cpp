/*
 * Shows the bank's credit offers as table rows and turns the current row back into an offer. Each
 * cell holds its value twice, as formatted text and as a raw number under Qt::UserRole; reading
 * back uses only the raw number, so units and formatting never reach the booking. einrichten has
 * to run first, since the other two methods work on the table it stores.
 */
#include "finance/bankkreditconfirmform.h"

#include "core/guihelpers.h"
#include "finance/bank.h"
#include "finance/geld.h"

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
    // The offer columns keep their widths; the last takes what they leave,
    // so that the header band spans the table.
    spanColumnsOverView(m_tabelle, m_tabelle->columnCount() - 1, false);
}

void BankKreditConfirmForm::fuelleAngebote()
{
    Bank *b = konto();
    // Without an account the list is empty, so the table ends with no rows instead of keeping
    // earlier offers.
    const QVector<Kreditangebot> angebote = b ? b->kreditangebote() : QVector<Kreditangebot>();
    m_tabelle->clearContents();
    m_tabelle->setRowCount(angebote.size());
    for (int i = 0; i < angebote.size(); ++i) {
        const Kreditangebot &a = angebote.at(i);
        const QString texte[4] = {Geld::text(a.summe) + QStringLiteral(" EUR"), QStringLiteral("%1 Monate").arg(a.laufzeit),
                                  QStringLiteral("%1 %").arg(QString::number(a.zinssatz)),
                                  Geld::text(a.monatsrate) + QStringLiteral(" EUR")};
        const QVariant werte[4] = {a.summe, a.laufzeit, a.zinssatz, a.monatsrate};
        for (int c = 0; c < 4; ++c) {
            auto *z = new QTableWidgetItem(texte[c]);
            z->setData(Qt::UserRole, werte[c]);
            z->setTextAlignment(Qt::AlignCenter);
            m_tabelle->setItem(i, c, z);
        }
    }
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

bool BankKreditConfirmForm::gewaehltesAngebot(Kreditangebot &angebot) const
{
    const int zeile = m_tabelle->currentRow();
    QTableWidgetItem *zellen[4] = {};
    // No current row, or a row with a missing cell, returns before angebot is written, so the
    // caller's offer stays as it was.
    for (int c = 0; c < 4; ++c)
        if (!(zellen[c] = zeile < 0 ? nullptr : m_tabelle->item(zeile, c)))
            return false;
    // The cell order must stay that of werte in fuelleAngebote.
    angebot = Kreditangebot{zellen[0]->data(Qt::UserRole).toInt(), zellen[1]->data(Qt::UserRole).toInt(),
                            zellen[2]->data(Qt::UserRole).toDouble(), zellen[3]->data(Qt::UserRole).toInt()};
    return true;
}
