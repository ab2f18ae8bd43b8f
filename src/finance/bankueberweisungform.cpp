/*
 * Takes a typed amount and transfers it from this site's account to the player's other one. Each
 * text change sets whether the button can be clicked; the click parses the text again with the
 * same function and passes the cents to the bank, whose result or reason appears in the status
 * label.
 */
#include "finance/bankueberweisungform.h"

#include "core/game.h"
#include "finance/geld.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

// Every prefix of an amount as money is shown ("1,00", "12,34"): the field
// never drops a comma it would need.
const char *const BankUeberweisungForm::Muster = "[1-9][0-9]{0,6},[0-9]{2}";

BankUeberweisungForm::BankUeberweisungForm(bool geschaeft, QWidget *parent) : BankForm(geschaeft, parent) {}

void BankUeberweisungForm::einrichten(QLineEdit *feld, QPushButton *knopf, QLabel *status)
{
    m_feld = feld;
    m_knopf = knopf;
    m_status = status;
    setStyleSheet(stil(geschaeft(), StilUeberweisung));
    hide();
    m_status->setTextFormat(Qt::PlainText);
    m_status->hide();
    m_feld->setValidator(
        new QRegExpValidator(QRegExp(QString::fromLatin1(Muster), Qt::CaseSensitive, QRegExp::RegExp), this));
    m_knopf->setEnabled(false);
    connect(m_knopf, &QPushButton::clicked, this, &BankUeberweisungForm::onUeberweisungClicked);
    connect(m_feld, &QLineEdit::textChanged, this, &BankUeberweisungForm::onTextChanged);
}

void BankUeberweisungForm::onTextChanged(const QString &summe)
{
    const Bank *b = konto();
    int cent = 0;
    // The comparison runs only after a successful parse: "12,5" becomes 1250 cents and needs a
    // balance of at least 1250.
    m_knopf->setEnabled(b && Geld::ausText(summe, cent) && cent <= b->kontostand);
}

void BankUeberweisungForm::onUeberweisungClicked()
{
    if (!game)
        return;
    const QString text = m_feld->text();
    int cent = 0;
    QString grund;
    bool ok = false;
    if (!Geld::ausText(text, cent))
        grund = QStringLiteral("Bitte geben Sie einen gültigen Betrag ein.");
    else if (geschaeft())
        ok = game->geschaeftsbank.ueberweisen(cent, &grund);
    else
        ok = game->privatbank.ueberweisen(cent, &grund);
    m_status->setText(ok ? text + QStringLiteral(" EUR wurden erfolgreich transferiert.") : grund);
    m_status->show();
    // Clearing the field emits textChanged with an empty text, which disables the button. After a
    // failure the text stays and no signal comes, so the check is called directly.
    if (ok)
        m_feld->clear();
    else
        onTextChanged(text);
}
