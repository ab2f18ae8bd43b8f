/*
 * Lists the running credits and leads an application through the offer window or the refusal
 * window back to the idle state. The table and the application button are locked while either
 * window is open, and each way of closing one ends in freigeben or in the refusal window. The
 * account is fetched anew at every step, because its state can change between two clicks.
 * einrichten stores the widgets and builds both windows before it connects any signal.
 */
#include "finance/bankkreditform.h"

#include "core/guihelpers.h"
#include "finance/bank.h"
#include "finance/bankkreditconfirmform.h"
#include "finance/geld.h"
#include "office/desktopwindow.h"
#include "orders/simplemessagebox.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

BankKreditForm::BankKreditForm(bool geschaeft, QWidget *parent) : BankForm(geschaeft, parent) {}

void BankKreditForm::einrichten(QTableWidget *tabelle, QPushButton *antrag, QLabel *warnung,
                                BankKreditConfirmForm *angebote)
{
    m_tabelle = tabelle;
    m_antrag = antrag;
    m_warnung = warnung;
    setStyleSheet(stil(geschaeft(), StilKredit));
    hide();

    const int flags = DesktopWindowFlags::Movable | DesktopWindowFlags::Closable;
    m_confirmForm = angebote;
    m_confirmWindow = new DesktopWindow(this, m_confirmForm, flags);
    m_confirmWindow->setWindowTitle(m_confirmForm->windowTitle());
    m_confirmWindow->resize(430, 300);
    m_confirmWindow->hide();

    m_abgelehntBox = new SimpleMessageBox(this);
    // The frame takes its title from the content when it is built.
    m_abgelehntBox->setWindowTitle(QStringLiteral("Kredit abgelehnt"));
    m_abgelehntWindow = new DesktopWindow(this, m_abgelehntBox, flags);
    m_abgelehntWindow->setWindowTitle(QStringLiteral("Kredit abgelehnt"));
    m_abgelehntWindow->resize(350, 180);
    m_abgelehntWindow->hide();

    // Needs the three widgets stored above, as it writes to all of them.
    updateKreditAnzeige();

    connect(m_antrag, &QPushButton::clicked, this, &BankKreditForm::onKreditantragClicked);
    connect(m_confirmForm->okKnopf(), &QPushButton::clicked, this, &BankKreditForm::onKreditConfirmOkClicked);
    connect(m_confirmForm->abbrechenKnopf(), &QPushButton::clicked, this,
            &BankKreditForm::onKreditConfirmCancelClicked);
    // The frame's close button must run the same slot as cancel, otherwise the table and the
    // button would stay locked.
    connect(m_confirmWindow, &DesktopWindow::closeButtonClicked, this, &BankKreditForm::onKreditConfirmCancelClicked);
    connect(m_abgelehntBox->m_okButton, &QPushButton::clicked, this, &BankKreditForm::onKreditAbgelehntOkClicked);
    connect(m_abgelehntWindow, &DesktopWindow::closeButtonClicked, this, &BankKreditForm::onKreditAbgelehntOkClicked);
}

void BankKreditForm::updateKreditAnzeige()
{
    const Bank *b = konto();
    // The balance is in cents, so one cent is enough to apply, while zero or an overdraft shows
    // the warning.
    const bool warnung = !b || b->kontostand < 1;
    m_warnung->setVisible(warnung);
    m_antrag->setEnabled(!warnung);

    m_tabelle->clearContents();
    const int n = b ? b->kredite.size() : 0;
    m_tabelle->setRowCount(n);
    int zeile = 0;
    if (b) {
        for (const Kredit &k : b->kredite) {
            // What is still owed is the remaining months times the monthly rate, multiplied in 64
            // bits so that a large credit cannot overflow: 60 months at 50000 cents give 3000000,
            // shown as "30000,00 EUR".
            const QString texte[5] = {k.text, Geld::text(qint64(k.restlaufzeit) * k.monatsrate) + QStringLiteral(" EUR"),
                                      QStringLiteral("%1 Monate").arg(k.restlaufzeit),
                                      QString::asprintf("%.4f%%", k.zinssatz), QString()};
            for (int c = 0; c < 5; ++c) {
                auto *z = new QTableWidgetItem(texte[c]);
                z->setTextAlignment(Qt::AlignCenter);
                // Only the first cell carries the credit's id, which ties the row to its credit
                // independently of the shown text.
                if (c == 0)
                    z->setData(Qt::UserRole, k.id);
                m_tabelle->setItem(zeile, c, z);
            }
            ++zeile;
        }
    }
    abschliessen(m_tabelle, n, true);
}

void BankKreditForm::onKreditantragClicked()
{
    const Bank *b = konto();
    // Locked before the decision, since both outcomes open a window; freigeben unlocks them again.
    m_tabelle->setEnabled(false);
    m_antrag->setEnabled(false);
    if (!b || !b->kreditantragBewilligt()) {
        zeigeAbgelehnt(QStringLiteral("Ihr Kreditantrag wurde abgelehnt.\nEs müssen erst vorhandene Kredite "
                                      "abbezahlt werden."));
        return;
    }
    centerWidget(m_confirmWindow, this);
    // Filled anew for each application, so the window does not open with the rates of an earlier
    // one.
    m_confirmForm->fuelleAngebote();
    m_confirmWindow->show();
    m_confirmWindow->raise();
}

void BankKreditForm::onKreditConfirmOkClicked()
{
    Bank *b = konto();
    Kreditangebot angebot;
    QString grund;
    // Stays false when no row is chosen: nothing is booked then, and the window closes without a
    // refusal.
    bool abgelehnt = false;
    // The row's own values are booked, as shown. The bank checks the offer
    // and the limit again: the clock runs while the window is open. The
    // balance is not tested again: the disabled application button is its
    // only guard.
    if (b && m_confirmForm->gewaehltesAngebot(angebot) && !m_confirmWindow->isHidden())
        abgelehnt = !b->kreditAufnehmen(angebot, &grund);
    updateKreditAnzeige();
    // Hidden only after the booking, because the condition above requires a visible window; a
    // further click once it is hidden books nothing.
    m_confirmWindow->hide();
    if (abgelehnt) {
        zeigeAbgelehnt(grund);
        return;
    }
    freigeben();
}

void BankKreditForm::onKreditConfirmCancelClicked()
{
    m_confirmWindow->hide();
    freigeben();
}

void BankKreditForm::onKreditAbgelehntOkClicked()
{
    m_abgelehntWindow->hide();
    freigeben();
}

void BankKreditForm::zeigeAbgelehnt(const QString &text)
{
    // Locks again although an application has already done so, because the confirm path arrives
    // here after updateKreditAnzeige, which may have enabled the button.
    m_tabelle->setEnabled(false);
    m_antrag->setEnabled(false);
    m_abgelehntBox->m_textLabel->setText(text);
    centerWidget(m_abgelehntWindow, this);
    m_abgelehntWindow->show();
    m_abgelehntWindow->raise();
}

void BankKreditForm::freigeben()
{
    const Bank *b = konto();
    m_tabelle->setEnabled(true);
    // The same limit of one cent as in updateKreditAnzeige; the two have to change together.
    m_antrag->setEnabled(b && b->kontostand >= 1);
}

void BankKreditForm::resizeEvent(QResizeEvent *event)
{
    BankForm::resizeEvent(event);
    // A resize can arrive before einrichten has built the windows, hence the null tests.
    if (m_confirmWindow)
        centerWidget(m_confirmWindow, this);
    if (m_abgelehntWindow)
        centerWidget(m_abgelehntWindow, this);
}
