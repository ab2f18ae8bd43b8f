/*
 * Shows one offer of the truck dealer and starts its purchase, instalment plan or leasing. The
 * choice lives in the shared LkwHaendlerForm: the offer, the quantity and the maintenance
 * contract, which this page writes and the purchase reads. showDetail has to run first, since it
 * stores the offer that the slots then price. Each of the three ways to pay asks gezeigterIndex
 * for the offer's index again, and an offer that is gone leads back to the overview.
 */
#include "web/lkwdetailform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/schadstoffklasse.h"
#include "fleet/lkwkategorie.h"
#include "web/lkwgekauftform.h"
#include "web/lkwhaendlerform.h"
#include "web/lkwleasingform.h"
#include "web/lkwratenform.h"

#include <QPixmap>

namespace {

// Vehicles of these kinds have no engine, so beschreibung leaves out power, fuel, emission class
// and consumption.
bool ohneMotor(int kategorie)
{
    return kategorie == LkwKategorie::Auflieger || kategorie == LkwKategorie::Schwerlastauflieger
        || kategorie == LkwKategorie::Anhaenger;
}

QString janein(bool b)
{
    return b ? QStringLiteral("ja") : QStringLiteral("nein");
}

} // namespace

LkwDetailForm::LkwDetailForm(LkwHaendlerForm *haendler) : QWidget(haendler), m_haendler(haendler)
{
    setupUi(this);
    // Taken before any title is fitted: passeTitelAn gets this size each time, so one long name
    // doesn't shrink the next title.
    m_titelPunkte = m_categoryLabel->font().pointSize();
    LkwHaendlerForm::stilAnwenden(this);
    connect(m_anzahlSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &LkwDetailForm::onAnzahlChanged);
    connect(m_wartungCheckBox, &QCheckBox::stateChanged, this, &LkwDetailForm::onWartungCheckChanged);
    connect(m_backButton, &QPushButton::clicked, this, &LkwDetailForm::onBackButtonClicked);
    connect(m_rateButton, &QPushButton::clicked, this, &LkwDetailForm::onRateButtonClicked);
    connect(m_leasenButton, &QPushButton::clicked, this, &LkwDetailForm::onLeasenButtonClicked);
    connect(m_buyButton, &QPushButton::clicked, this, &LkwDetailForm::onBuyButtonClicked);
}

// A balance equal to the sum is enough, and without a game the button is disabled. The sum is 64
// bits wide because 300 vehicles at 9000000 cents make 2700000000, more than an int holds.
void LkwDetailForm::updateKaufButton(qint64 summe)
{
    m_buyButton->setEnabled(game && qint64(game->geschaeftsbank.kontostand) >= summe);
}

void LkwDetailForm::showDetail(int index)
{
    if (!game || index < 0 || index >= game->lkwHaendler.angebote.size())
        return;
    // The order matters: angebot is read after merkeAngebot has run for the new index; earlier it
    // would still be the previous offer.
    m_haendler->angebotIndex = index;
    m_haendler->merkeAngebot();
    const LkwAngebot &a = m_haendler->angebot;
    const LkwTypInfo typ = Datenbank::lkwtyp.value(a.lkwTypId);
    m_haendler->anzahl = m_anzahlSpinBox->value();
    updateKaufButton(qint64(m_haendler->anzahl) * a.preis);
    m_imageLabel1->setPixmap(QPixmap(LkwHaendlerForm::lkwBild(typ, QStringLiteral("_front.png"))));
    m_imageLabel2->setPixmap(QPixmap(LkwHaendlerForm::lkwBild(typ, QStringLiteral("_back.png"))));
    m_costLabel->setText(LkwHaendlerForm::betragText(qint64(m_haendler->anzahl) * a.preis));
    m_categoryLabel->setText(Datenbank::lkwkategorie.value(typ.kategorie) + QLatin1Char(' ') + typ.name);
    // The title spans the panel; the longest names are set smaller.
    LkwHaendlerForm::passeTitelAn(m_categoryLabel, m_titelPunkte);
    m_descriptionLabel->setText(beschreibung(index));
    m_anzahlLabel->setVisible(a.istNeu());
    m_anzahlSpinBox->setVisible(a.istNeu());
}

// Needs a running game and a valid index, which showDetail has checked; at() does not tolerate an
// index out of range. A type id unknown to Datenbank yields a default LkwTypInfo.
QString LkwDetailForm::beschreibung(int index)
{
    const LkwAngebot &a = game->lkwHaendler.angebote.at(index);
    const LkwTypInfo typ = Datenbank::lkwtyp.value(a.lkwTypId);
    const QString nl = QStringLiteral("\n");
    QString t;
    t += QStringLiteral("Baujahr: ") + QString::number(a.baujahr) + nl;
    t += QStringLiteral("Kilometerstand: ") + QString::number(a.km) + nl;
    t += QStringLiteral("Vorbesitzer: ") + QString::number(a.vorbesitzer) + nl;
    t += QStringLiteral("Farbe: schwarz") + nl;
    if (!ohneMotor(typ.kategorie)) {
        t += QStringLiteral("Leistung: ") + QString::number(typ.leistung) + QStringLiteral(" kW") + nl;
        t += QStringLiteral("Treibstoff: Diesel") + nl;
        t += QStringLiteral("Schadstoffklasse: ") + Schadstoffklasse::text(a.schadstoffklasse) + nl;
    }
    t += QStringLiteral("Gesamtgewicht: ") + QString::number(typ.gesamtgewicht) + QStringLiteral(" t") + nl;
    t += QStringLiteral("Ladevolumen: ") + QString::number(typ.ladevolumen) + QStringLiteral(" m³") + nl;
    t += QStringLiteral("Palettenstellplätze: ") + QString::number(typ.palettenstellplaetze) + nl;
    if (!ohneMotor(typ.kategorie)) {
        t += QStringLiteral("Verbrauch voll: ") + QString::number(typ.verbrauchVoll) + QStringLiteral(" Liter") + nl;
        t += QStringLiteral("Verbrauch leer: ") + QString::number(typ.verbrauchLeer) + QStringLiteral(" Liter") + nl;
    }
    if (typ.kategorie != LkwKategorie::Sattelzugmaschine) {
        t += QStringLiteral("Gabelstapler: ") + janein(typ.gabelstapler) + nl;
        t += QStringLiteral("Kran: ") + janein(typ.kran) + nl;
        t += QStringLiteral("Kühlung: ") + janein(typ.kuehlung) + nl;
    }
    // The text so far ends in a line break, so this gives one empty line for a Verteilerfahrzeug
    // and two for the other categories.
    t += typ.kategorie == LkwKategorie::Verteilerfahrzeug ? nl : nl + nl;
    t += QStringLiteral("Wartungsvertrag\n");
    t += QStringLiteral("Vermeiden Sie lästige Reparaturen und unerwartete Stopps.\n");
    t += QStringLiteral("Für nur 330 Euro monatlich übernehmen wir für Sie\nsämtliche Reparaturen, Instandhaltungen und auch TÜV.");
    return t;
}

void LkwDetailForm::onAnzahlChanged(int anzahl)
{
    const qint64 summe = qint64(anzahl) * m_haendler->angebot.preis;
    m_costLabel->setText(LkwHaendlerForm::betragText(summe));
    updateKaufButton(summe);
    m_haendler->anzahl = anzahl;
}

void LkwDetailForm::onWartungCheckChanged(int state)
{
    // A partly checked box leaves the stored choice as it is.
    if (state == Qt::Unchecked)
        m_haendler->wartungsvertrag = false;
    else if (state == Qt::Checked)
        m_haendler->wartungsvertrag = true;
}

void LkwDetailForm::onBackButtonClicked()
{
    m_haendler->zurUebersicht();
}

void LkwDetailForm::onRateButtonClicked()
{
    // Checked before init, so no instalment plan is opened for an offer without a valid index.
    if (m_haendler->gezeigterIndex() < 0) {
        m_haendler->zurUebersicht();
        return;
    }
    m_haendler->ratenForm->init();
    m_haendler->zeigeSeite(LkwHaendlerForm::Raten);
}

void LkwDetailForm::onLeasenButtonClicked()
{
    if (m_haendler->gezeigterIndex() < 0) {
        m_haendler->zurUebersicht();
        return;
    }
    m_haendler->leasingForm->init();
    m_haendler->zeigeSeite(LkwHaendlerForm::Leasing);
}

void LkwDetailForm::onBuyButtonClicked()
{
    if (!game)
        return;
    // A copy, because price and type are still needed after kaufen, which may change the dealer's
    // state.
    const LkwAngebot a = m_haendler->angebot;
    // A used offer is one vehicle, whatever quantity is left from an earlier offer.
    const int anzahl = a.istNeu() ? m_haendler->anzahl : 1;
    const QString fehler =
        game->lkwHaendler.kaufen(m_haendler->gezeigterIndex(), a, anzahl, m_haendler->wartungsvertrag);
    // Tested before the general refusal, which keeps the page open: an offer that is gone has
    // nothing left to show.
    if (fehler == LkwHaendler::AngebotWeg) {
        m_haendler->zurUebersicht();
        return;
    }
    // For other refusals the page stays, and the button is set anew from the current balance.
    if (!fehler.isEmpty()) {
        updateKaufButton(qint64(anzahl) * a.preis);
        return;
    }
    m_haendler->gekauftForm->setText(Datenbank::lkwtyp.value(a.lkwTypId).name, anzahl);
    m_haendler->zeigeSeite(LkwHaendlerForm::Gekauft);
}
