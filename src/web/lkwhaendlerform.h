#pragma once

#include "ui_lkwhaendlerform.h"
#include "web/lkwangebot.h"

#include <QWidget>

class QLabel;

struct LkwTypInfo;
class LkwUebersichtForm;
class LkwDetailForm;
class LkwVerkaufenForm;
class LkwRatenForm;
class LkwGekauftForm;
class LkwLeasingForm;

// The truck dealer's form embedded in its web page: catalogue, detail,
// selling, instalment, thank-you and leasing pages in one stack, and the
// choice they share. The pages act on the offer they show (its identity,
// not only its position, since the daily turnover reorders the list).
class LkwHaendlerForm : public QWidget, public Ui::LkwHaendlerForm
{
    Q_OBJECT

public:
    enum Seite { Uebersicht = 0, Detail = 1, Verkaufen = 2, Raten = 3, Gekauft = 4, Leasing = 5 };

    explicit LkwHaendlerForm(QWidget *parent = nullptr);

    // The look all pages carry.
    static QString seitenStil();
    // Gives a page that look. The label fonts of its layout go into the
    // style sheet too: the web engine sets its own font on embedded forms.
    static void stilAnwenden(QWidget *seite);
    // A title that names a truck type reads whole: set at punkte (its layout
    // size) when it fits its label, else smaller until it does.
    static void passeTitelAn(QLabel *titel, int punkte);
    // "%d,%02d", with " EUR" when asked.
    static QString betragText(qint64 cents, bool eur = true);
    // "./websites/LKW_site/lkw_grafiken/" + picture base name + suffix.
    static QString lkwBild(const LkwTypInfo &typ, const QString &suffix);

    // Takes the offer at angebotIndex as the one the pages show.
    void merkeAngebot();
    // Position of the offer shown, -1 when the dealer no longer has it.
    int gezeigterIndex() const;
    // Back buttons: the catalogue rebuilt and shown.
    void zurUebersicht();
    void zeigeSeite(Seite seite);

    int angebotIndex = -1;
    int anzahl = 1;
    int kategorieFilter = -1;
    int listenZeile = 0;
    bool wartungsvertrag = false;
    LkwAngebot angebot;           // the offer the detail and purchase pages show

    LkwUebersichtForm *uebersichtForm = nullptr;
    LkwDetailForm *detailForm = nullptr;
    LkwVerkaufenForm *verkaufenForm = nullptr;
    LkwRatenForm *ratenForm = nullptr;
    LkwGekauftForm *gekauftForm = nullptr;
    LkwLeasingForm *leasingForm = nullptr;
};
