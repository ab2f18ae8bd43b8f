#pragma once

#include "office/deskpaneldrag.h"
#include "organiser/dialogline.h"
#include "organiser/gespraechsart.h"

#include <QFrame>
#include <QVector>

#include "ui_telefonframe.h"

class DesktopWindow;
class Dialogplatzhalter;
class QTimer;
class SimpleMessageBox;

// The telephone on the desk: the running conversation and the player's
// answers, the phone book of drivers, customers and other numbers, missed
// calls, the receiver buttons. Conversations are scripts from "./dialogs/";
// their results are carried out by Telefonergebnisse.
class TelefonFrame : public QFrame, public Ui::TelefonFrame
{
    Q_OBJECT

public:
    explicit TelefonFrame(QWidget *parent);

    static constexpr int RingPhasen = 12;

    // Ringing call: its order and why the customer rings.
    int ringAuftragNr = 0;
    int ringAnliegen = 0;
    int ringTicks = 0;
    Telefonzustand zustand = Frei;
    // On during the sounding half of each ring; the office draws the bell.
    bool klingelt = false;
    int node = -1;
    int gespraechsart = Gespraechsart::Keins;
    // The application the applicant call is about (Ablage::bewerbungId).
    int bewerbungId = 0;
    int auftragNr = 0;
    int fahrerId = 0;
    QVector<DialogLine> dialog;

    QTimer *ringTimer() const { return m_ringTimer; }
    DesktopWindow *infoWindow() const { return m_infoWindow; }
    SimpleMessageBox *infoBox() const { return m_infoBox; }

    // Draws the drivers' numbers and refills the phone book now.
    void fillTelefonliste();
    void fillEntgangeneAnrufe();
    void showTelefon();
    // Monday to Friday 09:00 to 16:59 are office hours.
    bool isAusserhalbBetriebszeit() const;
    void disableControls();
    void showInfo(const QString &text);

    // Script playback.
    bool loadDialog(const QString &path);
    int findDialogLine(int node) const;
    void beginConversation();
    void startDialog();
    void showAntworten();
    void chooseAntwort(int index);
    void finishCall(int code);

    // Outgoing calls.
    void callArbeitsamt();
    void callWerbeagentur();
    void callWerbeanzeige();
    void callTvRadio();
    void callHomepage();
    void callFahrer(int fahrerId);
    void callFahrerZuhause(int fahrerId);
    void callKunde(int auftragNr);
    void startVerspaetung();
    void startDiebstahl();
    void startFrageBezahlung();

    // Incoming calls.
    void checkAnrufe();
    bool startRinging(int auftragNr, int anliegen);
    void answerAnruf(int auftragNr, int anliegen);
    void callBack(int auftragNr, int anliegen);

    static QString anliegenSkript(int anliegen, bool rueckruf);

signals:
    // The pointer entered the panel; the in-game screen clears its hover.
    void signalEntered();

public slots:
    // The mail tray's "Bewerber anrufen" for the application at this index
    // of the tray's list of applications; the call keeps the application
    // itself, not the index.
    void callBewerber(int index);

    void onDayChanged();
    void onDataChanged();
    void onTelefonlisteTabChanged(int t);
    void onHourChanged();
    void ringTelefon();
    void onAntwortClicked(QListWidgetItem *item);
    void onSonstigeDoubleClicked(QListWidgetItem *item);
    void onKundenDoubleClicked(QTreeWidgetItem *item);
    void onFahrerDoubleClicked(QTreeWidgetItem *item);
    void onEntgangenDoubleClicked(QTreeWidgetItem *item);
    void onAbnehmenButtonClicked();
    void onAuflegenButtonClicked();
    void onWochenendeMessageBoxClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A change of the data behind the phone book: the numbers are drawn at
    // once (the random sequence stays the game's), the lists are refilled
    // now if the telephone is open, else once when it is next shown.
    void telefonlisteGeaendert();
    void drawFahrerNummern();
    void fillListen();
    // Loads a script, fills its placeholders and starts it; shows the
    // telephone on the conversation tab in every case.
    void starte(int art, const QString &skript, const Dialogplatzhalter &werte);
    void showMeldung(const QString &text);
    // A call to a customer outside office hours: the telephone says so and
    // the call is not made (true).
    bool ausserhalbBetriebszeitAbgelehnt();
    void handleResult(int code);
    void handleKundeBetreffResult(int code);
    void stopRinging(bool verpasst);
    void repaintOffice();
    QString kundenText(int kunde) const;
    QString kundenTelefon(int kunde) const;

    // The listed drivers with the numbers of the last draw.
    struct FahrerEintrag
    {
        int id;
        int nachname;
        int vorname;
        int r1;
        int r2;
    };
    QVector<FahrerEintrag> m_fahrer;
    bool m_listeVeraltet = false;

    DeskPanelDrag m_drag;
    QPixmap m_background;
    QTimer *m_ringTimer = nullptr;
    DesktopWindow *m_infoWindow = nullptr;
    SimpleMessageBox *m_infoBox = nullptr;
};
