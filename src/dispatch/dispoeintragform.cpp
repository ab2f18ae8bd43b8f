/*
 * Carries values between an entry dialog's widgets and its DispoEintrag. fill resets the values,
 * lets the logic prepare them, shows them and connects the signals; from then on an edit runs
 * validate, which reads the widgets, has the logic correct the values and writes them back. OK and
 * Cancel drop the connections, hide the window and return control to DispoForm. The widget
 * pointers are null until setWidgets has run, so that call must precede fill.
 */
#include "dispatch/dispoeintragform.h"

#include "dispatch/dispoform.h"
#include "office/desktopwindow.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

// The parent must be a DispoForm, because the cast gives null for anything else and m_logik is
// built from its planung. dispoForm is declared before m_logik, which makes it ready in time.
DispoEintragForm::DispoEintragForm(QWidget *parent, DispoEintrag::Art art)
    : QWidget(parent), dispoForm(qobject_cast<DispoForm *>(parent)),
      m_logik(dispoForm->planung, art)
{
}

// ausladen, liste and the three labels may be null where a dialog lacks them; the other widgets
// are used unchecked and must exist.
void DispoEintragForm::setWidgets(QPushButton *ok, QPushButton *cancel, QSpinBox *menge, QDateTimeEdit *einladen,
                                  QDateTimeEdit *ausladen, QComboBox *liste, QLabel *von, QLabel *nach, QLabel *ware)
{
    m_ok = ok;
    m_cancel = cancel;
    m_menge = menge;
    m_einladen = einladen;
    m_ausladen = ausladen;
    m_liste = liste;
    m_von = von;
    m_nach = nach;
    m_ware = ware;
    for (QLabel *l : {von, nach, ware})
        if (l)
            l->setTextFormat(Qt::PlainText);
    // Game time is UTC; an edit in the machine's own zone would read the
    // planned times shifted by that zone's offset.
    for (QDateTimeEdit *e : {einladen, ausladen})
        if (e)
            e->setTimeSpec(Qt::UTC);
}

void DispoEintragForm::lesen()
{
    m_werte.menge = m_menge->value();
    m_werte.einladen = m_einladen->dateTime();
    if (m_ausladen)
        m_werte.ausladen = m_ausladen->dateTime();
    // With no entry chosen the id read earlier stays in place. Warehouse lists carry a city,
    // charter lists a ticket.
    if (m_liste && m_liste->currentIndex() >= 0) {
        const int v = m_liste->currentData().toInt();
        if (m_logik.art() == DispoEintrag::Lager)
            m_werte.lagerStadt = v;
        else
            m_werte.ticket = v;
    }
}

void DispoEintragForm::zeigen()
{
    // Writing the widgets must not run validate again.
    m_zeigt = true;
    const DispoEintrag::Anzeige &a = m_logik.anzeige;
    // The range comes first because setValue clamps to it: 20 under an old maximum of 10 would be
    // shown as 10.
    m_menge->setRange(1, a.mengeMax);
    m_menge->setValue(m_werte.menge);
    m_menge->setEnabled(a.mengeAktiv);
    m_einladen->setMaximumDateTime(a.einladenMax.isValid() ? a.einladenMax : QDateTime(QDate(7999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    m_einladen->setDateTime(m_werte.einladen);
    m_einladen->setEnabled(a.einladenAktiv);
    if (m_ausladen) {
        m_ausladen->setMinimumDateTime(a.ausladenMin.isValid() ? a.ausladenMin : QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC));
        m_ausladen->setDateTime(m_werte.ausladen);
        m_ausladen->setEnabled(a.ausladenAktiv);
    }
    if (m_liste) {
        if (m_liste->count() != a.liste.size()) {
            m_liste->clear();
            for (const auto &e : a.liste)
                m_liste->addItem(e.first, e.second);
        }
        // An id missing from the list gives -1, which leaves the box without a choice.
        const int sel = m_liste->findData(m_logik.art() == DispoEintrag::Lager ? m_werte.lagerStadt : m_werte.ticket);
        m_liste->setCurrentIndex(sel);
        m_liste->setEnabled(a.listeAktiv);
    }
    if (m_von)
        m_von->setText(a.von);
    if (m_nach)
        m_nach->setText(a.nach);
    if (m_ware)
        m_ware->setText(a.ware);
    zeigeTexte();
    m_ok->setEnabled(a.okAktiv);
    m_zeigt = false;
    dispoForm->updateTourplanTable();
}

void DispoEintragForm::fill(bool neu)
{
    m_werte = DispoEintrag::Werte();
    if (m_liste) {
        const QSignalBlocker b(m_liste);
        m_liste->clear();
    }
    m_logik.fill(neu, m_werte);
    if (m_liste) {
        const QSignalBlocker b(m_liste);
        for (const auto &e : m_logik.anzeige.liste)
            m_liste->addItem(e.first, e.second);
    }
    zeigen();
    // Connecting last keeps the filling above from starting validate. disconnectAll must run
    // before the next fill, otherwise one click would be handled twice.
    connect(m_ok, &QPushButton::clicked, this, &DispoEintragForm::onOkButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &DispoEintragForm::onCancelButtonClicked);
    connect(m_menge, QOverload<int>::of(&QSpinBox::valueChanged), this, &DispoEintragForm::onMengeSpinBoxValueChanged);
    connect(m_einladen, &QDateTimeEdit::dateTimeChanged, this, &DispoEintragForm::onEinladenDateTimeEditChanged);
    if (m_ausladen)
        connect(m_ausladen, &QDateTimeEdit::dateTimeChanged, this, &DispoEintragForm::onAusladenDateTimeEditChanged);
    if (m_liste)
        connect(m_liste, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DispoEintragForm::onListeCurrentIndexChanged);
}

void DispoEintragForm::validate()
{
    if (m_zeigt)
        return;
    lesen();
    m_logik.validate(m_werte);
    zeigen();
}

void DispoEintragForm::disconnectAll()
{
    for (QObject *o : std::initializer_list<QObject *>{m_ok, m_cancel, m_menge, m_einladen, m_ausladen, m_liste})
        if (o)
            o->disconnect(this);
}

// Ungueltig keeps the dialog open and shows the values as the logic left them. Both other results
// close it; Geaendert then takes the abort path instead of nachCommit.
void DispoEintragForm::onOkButtonClicked()
{
    lesen();
    const DispoEintrag::Ergebnis e = m_logik.ok(m_werte);
    if (e == DispoEintrag::Ungueltig) {
        zeigen();
        return;
    }
    disconnectAll();
    hideRahmen();
    if (e == DispoEintrag::Gespeichert)
        dispoForm->nachCommit();
    else
        dispoForm->abbrechenGeaendert();
}

void DispoEintragForm::onCancelButtonClicked()
{
    disconnectAll();
    hideRahmen();
    // The logic discards its changes before DispoForm restores the plan.
    m_logik.cancel();
    dispoForm->restoreTourplan();
}

void DispoEintragForm::onMengeSpinBoxValueChanged(int) { validate(); }
void DispoEintragForm::onEinladenDateTimeEditChanged(const QDateTime &) { validate(); }
void DispoEintragForm::onAusladenDateTimeEditChanged(const QDateTime &) { validate(); }
void DispoEintragForm::onListeCurrentIndexChanged(int) { validate(); }

void DispoEintragForm::hideRahmen()
{
    // Hides the nearest enclosing DesktopWindow, or just the dialog when there is none.
    for (QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (auto *w = qobject_cast<DesktopWindow *>(p)) {
            w->hide();
            return;
        }
    hide();
}
