#pragma once

#include <QFrame>
#include <QPointer>

#include "dispatch/tourplanung.h"
#include "ui_dispoform.h"

class DesktopWindow;
class Game;
class DispoCharterForm;
class DispoKundeForm;
class DispoLagerForm;
class DispoZielForm;
class SimpleMessageBox;
class QTableWidgetItem;

// Application window "Disposition" of the office computer. Its state and
// rules live in Tourplanung; the window shows them and forwards clicks.
class DispoForm : public QFrame, public Ui::DispoForm
{
    Q_OBJECT

public:
    explicit DispoForm(QWidget *parent = nullptr);
    ~DispoForm() override;

    // Cancels an open entry dialog, if one is visible.
    void leaveDispo();
    // The same before the game moves the clock on; a cancelled dialog is
    // told, since the assignment the tour plan showed was not taken over.
    void leaveDispoVorspulen();
    // The tour-plan-change window's own text.
    static QString tourplanGeaendertText();
    // Clears the selections and refills the tables.
    void refresh();

    // The entry dialogs' side.
    void saveTourplan();
    // After a dialog committed: permit warning, tables, signal.
    void nachCommit();
    void restoreTourplan();
    // A dialog found the live data changed: abort as on a tour-plan change.
    void abbrechenGeaendert();
    bool checkKapazitaet() { return planung.checkKapazitaet(); }
    void showKundeForm(bool neu);
    void showLagerForm(bool neu);
    void showCharterForm(bool neu);

    void updateGespannTable();
    void updateSendungenTable();
    void updateTourplanTable();
    void disableControls();
    void enableControls();
    void updateTourplanButtons();
    void updateSendungButtons();
    void updateGespannButtons();
    bool isDialogOffen() const;
    // A refusal or warning is shown; the window's buttons wait for its OK.
    bool isMeldungOffen() const;

    Tourplanung planung;

    DispoKundeForm *kundeForm;
    DispoLagerForm *lagerForm;
    DispoCharterForm *charterForm;
    DispoZielForm *zielForm;
    DesktopWindow *kundeWindow;
    DesktopWindow *lagerWindow;
    DesktopWindow *charterWindow;
    DesktopWindow *zielWindow;
    // cooling, permits, tour-plan change, no warehouse, no charter, oversize
    SimpleMessageBox *messageBoxes[6];
    DesktopWindow *messageWindows[6];
    enum Meldung { KuehlungMeldung, KontingentMeldung, TourplanMeldung, LagerMeldung, CharterMeldung, SchwerlastMeldung };

signals:
    void signalTourplanChanged(int gespannId);

public slots:
    void onNeueSendung(int sendungId);
    void onZuweisenButtonClicked();
    void onLagernButtonClicked();
    void onCharterButtonClicked();
    void onBearbeitenButtonClicked();
    void onTourplanTableItemDoubleClicked(QTableWidgetItem *item);
    void onLoeschenButtonClicked();
    void onTourKarteButtonClicked();
    void onGespannKarteButtonClicked();
    void onAnzeigeRadioButtonToggled(bool on);
    void onGespannCheckBoxStateChanged(int state);
    void onTourplanTableSelectionChanged();
    void onGespannTableSelectionChanged();
    void onSendungenTableSelectionChanged();
    void onKuehlungMessageBoxOkClicked();
    void onKontingentMessageBoxOkClicked();
    void onTourplanMessageBoxOkClicked();
    void onLagerWarningMessageBoxOkClicked();
    void onCharterWarningMessageBoxOkClicked();
    void onSchwerlastMessageBoxOkClicked();
    void onTourplanChanged(int gespannId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void zuweisen(Tourplanung::Zuweisung art);
    void zeigeMeldung(Meldung m, const QString &text = QString());
    void oeffneDialog(QWidget *dialog, DesktopWindow *window);
    void verbindeFuhrpark();
    void teileUntenAuf();
    bool m_untenGeteilt = false;
    QPointer<Game> m_verbundenesSpiel;
};
