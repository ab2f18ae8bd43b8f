#include "finance/bankumsatzform.h"

#include "core/game.h"
#include "finance/bank.h"
#include "finance/geld.h"
#include "platform/locale.h"

#include <QLabel>
#include <QTableWidget>

BankUmsatzForm::BankUmsatzForm(bool geschaeft, QWidget *parent) : BankForm(geschaeft, parent) {}

void BankUmsatzForm::einrichten(QTableWidget *tabelle, QLabel *kontostand)
{
    m_tabelle = tabelle;
    m_kontostand = kontostand;
    m_kontostand->setTextFormat(Qt::PlainText);
    setStyleSheet(stil(geschaeft(), StilListe));
    hide();
    fuelleUmsaetze();
    fuelleKontostand();
}

void BankUmsatzForm::fuelleUmsaetze()
{
    const Bank *b = konto();
    m_tabelle->clearContents();
    const int n = b ? b->umsaetze.size() : 0;
    m_tabelle->setRowCount(n);
    const QString euro = geschaeft() ? QStringLiteral(" EUR") : QString();
    const QColor tint = geschaeft() ? QColor(255, 255, 255, 17) : QColor(163, 158, 121, 34);
    for (int i = 0; i < n; ++i) {
        const Umsatz &u = b->umsaetze.at(n - 1 - i);
        const QColor farbe = u.datum.month() % 2 == 0 ? tint : QColor(255, 255, 255, 0);
        const QString texte[4] = {u.datum.toString(QStringLiteral("dd.MM.yyyy")), u.text,
                                  u.soll != 0 ? QStringLiteral("- ") + Geld::text(u.soll) + euro : QString(),
                                  u.haben != 0 ? QStringLiteral("+ ") + Geld::text(u.haben) + euro : QString()};
        for (int c = 0; c < 4; ++c) {
            auto *z = new QTableWidgetItem(texte[c]);
            if (c >= 2)
                z->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            z->setBackground(QBrush(farbe));
            m_tabelle->setItem(i, c, z);
        }
    }
    abschliessen(m_tabelle, n, n > 0 || !geschaeft());
}

void BankUmsatzForm::fuelleKontostand()
{
    const Bank *b = konto();
    if (!b || !game)
        return;
    m_kontostand->setText(QStringLiteral("Ihr Kontostand am ") + GermanLocale::shortDate(game->datum)
                          + QStringLiteral(": ") + b->getKontostandText());
    // The private statement is where the player sees a fortune of a million.
    if (!geschaeft() && b->kontostand > 100000000)
        game->praemien.grantHausPraemie(10);
}
