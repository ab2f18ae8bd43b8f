/*
 * Gathers two cities, a kind of goods and a period, shows what that permit costs and buys it
 * through Admigs. City and date changes recompute the price and decide whether the send button is
 * on, while a change of goods only stores wareId and refreshes the price. The slots hand over
 * their results in public fields, which the purchase then reads. The boxes are filled before any
 * signal is connected, so the starting values are set by hand.
 */
#include "web/admigsform.h"

#include "core/game.h"
#include "platform/locale.h"
#include "web/admigs.h"

AdmigsForm::AdmigsForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    setStyleSheet(Admigs::styleSheet());
    hide();
    initAuswahl();
    m_sendButton->setEnabled(false);
    connect(m_startComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AdmigsForm::onItemSelectionChanged);
    connect(m_zielComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AdmigsForm::onItemSelectionChanged);
    connect(m_wareComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AdmigsForm::onWareSelectionChanged);
    connect(m_sendButton, &QPushButton::clicked, this, &AdmigsForm::onSendButtonClicked);
    connect(m_vonDateEdit, &QDateEdit::dateChanged, this, &AdmigsForm::onStartDateChanged);
    // The casts give the braced list one element type, since QDateEdit and QTimeEdit share only
    // the base QDateTimeEdit.
    for (QDateTimeEdit *e : {static_cast<QDateTimeEdit *>(m_vonDateEdit), static_cast<QDateTimeEdit *>(m_vonTimeEdit),
                             static_cast<QDateTimeEdit *>(m_bisDateEdit), static_cast<QDateTimeEdit *>(m_bisTimeEdit)})
        connect(e, &QDateTimeEdit::dateTimeChanged, this, &AdmigsForm::onDateTimeChanged);
}

void AdmigsForm::initAuswahl()
{
    m_startComboBox->clear();
    m_zielComboBox->clear();
    m_wareComboBox->clear();
    for (const Admigs::Eintrag &e : Admigs::staedte()) {
        m_startComboBox->addItem(e.second, e.first);
        m_zielComboBox->addItem(e.second, e.first);
    }
    for (const Admigs::Eintrag &e : Admigs::waren())
        m_wareComboBox->addItem(e.second, e.first);
    // No slot runs for the first entry, so its id is taken here; -1 stands for an empty list.
    wareId = m_wareComboBox->count() > 0 ? m_wareComboBox->itemData(0).toInt() : -1;
    // Stays 0 until a date or time changes, so sendRule() holds the purchase back while gueltigVon
    // and gueltigBis are unset.
    stunden = 0;
    if (game) {
        m_vonDateEdit->setMinimumDate(game->datum);
        m_bisDateEdit->setMinimumDate(game->datum);
    }
    m_vonTimeEdit->setDisplayFormat(QStringLiteral("hh:mm"));
    m_bisTimeEdit->setDisplayFormat(QStringLiteral("hh:mm"));
}

bool AdmigsForm::updateKosten()
{
    kosten = 0;
    const bool bekannt = Admigs::kosten(m_startComboBox->currentData().toInt(), m_zielComboBox->currentData().toInt(), &kosten);
    // The field stands before its "EUR" label: the amount alone.
    m_costLineEdit->setText(bekannt ? GermanLocale::amount(kosten) : tr("keine Verbindung"));
    return bekannt;
}

bool AdmigsForm::sendRule() const
{
    // Comparing positions is enough because both boxes are filled from the same list in the same
    // order.
    return m_startComboBox->currentIndex() != m_zielComboBox->currentIndex() && stunden > 0;
}

// A new choice of city is priced only when it can be sent; a route without
// a known connection has no price and cannot be sent.
void AdmigsForm::onItemSelectionChanged()
{
    m_sendButton->setEnabled(sendRule() && updateKosten());
}

void AdmigsForm::onWareSelectionChanged(int index)
{
    wareId = m_wareComboBox->itemData(index).toInt();
    updateKosten();
}

void AdmigsForm::onStartDateChanged(const QDate &startDate)
{
    // An end date before the new start is moved up by the widget, which runs onDateTimeChanged
    // again.
    m_bisDateEdit->setMinimumDate(startDate);
}

void AdmigsForm::onDateTimeChanged(const QDateTime &)
{
    // Taken as UTC so that no daylight-saving change can lengthen or shorten the period.
    gueltigVon = QDateTime(m_vonDateEdit->date(), m_vonTimeEdit->time(), Qt::UTC);
    gueltigBis = QDateTime(m_bisDateEdit->date(), m_bisTimeEdit->time(), Qt::UTC);
    stunden = Admigs::stunden(gueltigVon, gueltigBis);
    // Priced at every change of the period, whether it can be sent or not.
    const bool bekannt = updateKosten();
    m_sendButton->setEnabled(sendRule() && bekannt);
}

void AdmigsForm::onSendButtonClicked()
{
    QString warum;
    if (!Admigs::kaufeGenehmigung(m_startComboBox->currentData().toInt(), m_zielComboBox->currentData().toInt(),
                                  gueltigVon, gueltigBis, wareId, &warum)) {
        m_costLineEdit->setText(warum);
    } else {
        m_costLineEdit->clear();
    }
    // Off after success and refusal alike, so a second click cannot repeat the order; a valid
    // change of city or period turns it on again.
    m_sendButton->setEnabled(false);
}
