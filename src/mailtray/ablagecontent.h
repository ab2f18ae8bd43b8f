#pragma once

#include <QFrame>

#include "ui_ablagecontent.h"

class AblageFrame;
class QAction;
struct Angebot;
struct Auftragsabsage;
struct Auftragsanfrage;
struct Auftragsbestaetigung;
struct AutohaendlerWerbung;
struct BankWerbung;
struct Beitragserhoehung;
struct Bewerbung;
struct Buchungsticket;
struct Bussgeldbescheid;
struct Einzelschreiben;
struct Genehmigungsbrief;
struct Krankmeldung;
struct Kuendigung;
struct KundenRechnung;
struct Kurzbrief;
struct LkwHaendlerWerbung;
struct OnlineshopWerbung;
struct TankstellenBrief;
struct Terminbrief;
struct Verhaftung;
struct Versicherungskuendigung;

// Page 1 of the mail tray window: one document as a letter on its
// stationery, with paging through the overview's rows.
class AblageContent : public QFrame, public Ui::AblageContent
{
    Q_OBJECT

public:
    explicit AblageContent(AblageFrame *owner);

    // Shows the document (kind, index; for a request its number) and marks
    // it read.
    void showDokument(int typ, int index);

    int dokumentTyp = -1;
    int dokumentIndex = -1;
    // The application shown, by its identity (Ablage::bewerbungId): deleting
    // a letter or the night's clean-up shifts the list under the open letter.
    int bewerbungId = 0;
    QAction *backspaceAction = nullptr;
    QAction *pgUpAction = nullptr;
    QAction *pgDownAction = nullptr;
    AblageFrame *owner = nullptr;

    // The letter as built (before the view reformats it) and its style.
    QString briefHtml;
    QString briefStil;

    void showAuftragsanfrage(Auftragsanfrage &r);
    void showAngebot(Angebot &r);
    void showAuftragsbestaetigung(Auftragsbestaetigung &r);
    void showAuftragsabsage(Auftragsabsage &r);
    void showBewerbungFahrer(Bewerbung &r);
    void showBewerbungDisponent(Bewerbung &r);
    void showBewerbungBuchhalter(Bewerbung &r);
    void showBewerbungMechaniker(Bewerbung &r);
    void showBescheidBAG(Bussgeldbescheid &r);
    void showBescheidPolizei(Bussgeldbescheid &r);
    void showErbschaft(Einzelschreiben &r);
    void showSteuerrueckzahlung(Einzelschreiben &r);
    void showSteuernachzahlung(Einzelschreiben &r);
    void showLottogewinn(Einzelschreiben &r);
    void showReisegewinn(Kurzbrief &r);
    void showSteuerpruefung(Terminbrief &r);
    void showStromabschaltung(Terminbrief &r);
    void showVerhaftung(Verhaftung &r);
    void showReisebuerowerbung(Kurzbrief &r);
    void showBeitragserhoehung(Beitragserhoehung &r);
    void showVersicherungskuendigung(Versicherungskuendigung &r);
    void showGeschaeftsbankWerbung(BankWerbung &r);
    void showPrivatbankWerbung(BankWerbung &r);
    void showOnlineshopWerbung(OnlineshopWerbung &r);
    void showLkwHaendlerWerbung(LkwHaendlerWerbung &r);
    void showAutohaendlerWerbung(AutohaendlerWerbung &r);
    void showImmobilienWerbung(Kurzbrief &r);
    void showKrankmeldung(Krankmeldung &r);
    void showKuendigung(Kuendigung &r);
    void showKundenRechnung(KundenRechnung &r);
    void showTankstellenBrief(TankstellenBrief &r);
    void showMahnungForderung(Kurzbrief &r);
    void showBuchungsticket(Buchungsticket &r);
    void showGenehmigungsbrief(Genehmigungsbrief &r);

private slots:
    void onNextButtonClicked();
    void onPrevButtonClicked();
    void onAngebotButtonClicked();
    void onBewerbungButtonClicked();

private:
    void setBetreff(const QString &zeile1, const QString &zeile2 = QString());
    void zeige(const QString &html, const QString &stil);
    // Returns the template as read, before its placeholders were filled.
    QString showBewerbung(Bewerbung &r, const QString &stamm, bool briefpapierFeld);
    void showEinzel(Einzelschreiben &r, const QString &vorlage, const QString &bild);
    void showVersicherung(int versicherer, const QString &vorlage, QString &html);
    void blaettern(int schritt);
};
