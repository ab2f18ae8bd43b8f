/*
 * Shows one trip from the trip table and passes the player's booking to game->reisebuero. The
 * constructor fills the form before it connects the signals, so showReise() writes the period
 * itself; later date changes come in through onDateChanged(). After a booking attempt the button
 * and the balance are taken from the game again.
 */
#include "web/reisebueroform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/debuglog.h"
#include "web/reisebuero.h"

ReisebueroForm::ReisebueroForm(int nummer, QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // Stays hidden as a parentless widget; PluginHost takes it over and shows it.
    hide();
    reiseNummer = nummer;
    DebugLog::line(QStringLiteral("reisenummer: ") + QString::number(nummer));
    showReise(nummer);
    connect(m_startdateEdit, &QDateEdit::dateChanged, this, &ReisebueroForm::onDateChanged);
    connect(m_buchenButton, &QPushButton::clicked, this, &ReisebueroForm::onBuchenButtonClicked);
}

void ReisebueroForm::showReise(int nummer)
{
    m_statusLabel->hide();
    if (!Datenbank::reise.contains(nummer) || !game) {
        // No trip named (or one the table does not know): nothing to book.
        m_locationLabel->setText(tr("Bitte wählen Sie eine Reise."));
        m_buchenButton->setEnabled(false);
        m_startdateEdit->setEnabled(false);
        updateKontostand();
        return;
    }
    const ReiseInfo r = Datenbank::reise.value(nummer);
    m_locationLabel->setText(tr("Buchung für ") + tr("%1 Tage").arg(r.dauer) + QStringLiteral(" ") + r.name);
    m_startdateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_startdateEdit->setMinimumDate(Reisebuero::fruehesterStart());
    m_startdateEdit->setDate(Reisebuero::fruehesterStart());
    // Needed besides setDate(): during construction dateChanged is not yet connected, and an
    // unchanged date emits nothing.
    updateZeitraum(m_startdateEdit->date());
    m_imageLabel->setPixmap(QPixmap(QStringLiteral("./websites/reisebuero/reise_buttons/") + r.bild));
    // A balance equal to the price is enough; the comparison is done in 64 bits.
    m_buchenButton->setEnabled(qint64(game->privatbank.kontostand) >= r.preis);
    updateKontostand();
}

void ReisebueroForm::updateZeitraum(const QDate &start)
{
    // The end day is start plus length: 7 days from 01.06. show as 01.06. - 08.06.
    const int tage = Datenbank::reise.value(reiseNummer).dauer;
    const QLocale de;
    m_zeitraumLabel->setText(tr("Reisezeitraum: ") + de.toString(start, QStringLiteral("ddd dd.MM.yyyy"))
                             + QStringLiteral(" - ") + de.toString(start.addDays(tage), QStringLiteral("ddd dd.MM.yyyy")));
}

void ReisebueroForm::onDateChanged(const QDate &datum)
{
    updateZeitraum(datum);
}

void ReisebueroForm::onBuchenButtonClicked()
{
    if (!game)
        return;
    QString warum;
    // buchen() checks trip and start day again; its reason for refusing becomes the status text.
    if (game->reisebuero.buchen(reiseNummer, m_startdateEdit->date(), &warum)) {
        m_statusLabel->setText(tr("Buchung war erfolgreich!\nWir wünschen Ihnen viel Vergnügen."));
    } else {
        m_statusLabel->setText(warum);
    }
    m_statusLabel->show();
    // The debit may have left too little for booking the same trip again.
    m_buchenButton->setEnabled(qint64(game->privatbank.kontostand) >= Datenbank::reise.value(reiseNummer).preis);
    updateKontostand();
}

void ReisebueroForm::updateKontostand()
{
    m_cashLabel->setText(tr("aktueller Privatkontostand: ") + (game ? game->privatbank.getKontostandText() : QString()));
}
