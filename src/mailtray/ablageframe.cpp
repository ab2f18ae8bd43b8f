/*
 * Lists the game's incoming and outgoing mail in a sortable table and opens or deletes the entry
 * the player picks. updateTabelle() rebuilds the table from the game's Ablage, and each row
 * carries a document type and an index as hidden item data. The show and delete handlers read
 * these two numbers back and hand them to the letter viewer or to the Ablage. Because an index
 * points into a list that can change, the table has to be refilled after each change; the tray's
 * signalDataChanged does this through onDataChanged(). The filter bits and the in/out radio button
 * decide which lists are read.
 */
#include "mailtray/ablageframe.h"

#include "company/sortitem.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontent.h"
#include "mailtray/ablagekalkulation.h"
#include "mailtray/ablageuebersicht.h"
#include "mailtray/briefvorlage.h"
#include "mailtray/mailtrayresources.h"
#include "office/gameform.h"
#include "office/officeresources.h"
#include "platform/locale.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidgetItem>

AblageFrame::AblageFrame(QWidget *parent) : QFrame(parent, Qt::FramelessWindowHint)
{
    // Resources come first: paths starting with ":/" resolve only once their resource is
    // registered, and both setupUi() and the style sheet below may refer to them.
    OfficeResources::init();
    MailtrayResources::init();
    setupUi(this);
    hide();
    // Stays null when the parent is not a GameForm, so code that goes through gameForm has to test
    // it.
    gameForm = qobject_cast<GameForm *>(parent);
    loadStyleSheet(QStringLiteral(":/ablage/ablage/style.qss"), this);

    uebersicht = new AblageUebersicht(this);
    content = new AblageContent(this);
    kalkulation = new AblageKalkulation(this);
    // The order of these three calls sets the page numbers that setCurrentPage() and the button
    // handlers use.
    m_stackedWidget->addWidget(uebersicht);
    m_stackedWidget->addWidget(content);
    m_stackedWidget->addWidget(kalkulation);
    m_stackedWidget->setCurrentIndex(0);

    uebersicht->m_tableWidget->setSortingEnabled(true);
    // Sorts by date at first. This must precede updateTabelle(), which reads the column and
    // direction back from the header and applies them again after filling.
    uebersicht->m_tableWidget->sortByColumn(2, Qt::AscendingOrder);
    filterMaske = FilterAlle;
    updateTabelle();

    // The parent is known here only as a QWidget, so the connection uses the string form, which
    // looks the slot up by name at run time. Renaming onClearCollision() would not give a compile
    // error.
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
    // Binds to the tray of the game that exists at this moment; from then on its changes refill
    // the table without a call from outside.
    if (Game *g = Game::instance())
        connect(&g->ablage, &Ablage::signalDataChanged, this, &AblageFrame::onDataChanged);
}

// A number outside the stack is ignored and the current page stays.
void AblageFrame::setCurrentPage(int page)
{
    if (page >= 0 && page < m_stackedWidget->count())
        m_stackedWidget->setCurrentIndex(page);
}

namespace {

QString person(int vorname, int nachname)
{
    return Briefvorlage::vorname(vorname) + QLatin1Char(' ') + Briefvorlage::nachname(nachname);
}

// Sender of outgoing mail, which is the player; empty when no game exists.
QString spieler()
{
    Game *g = Game::instance();
    return g ? g->vorname + QLatin1Char(' ') + g->nachname : QString();
}

// Joins two halves that are translated separately, so a change to either text also needs its
// translation entry changed. A job number outside 0 to 3 is shown as not stated.
QString bewerbungBetreff(int beruf)
{
    switch (beruf) {
    case 0: return AblageFrame::tr("Bewerbung (") + AblageFrame::tr(" Fahrer)");
    case 1: return AblageFrame::tr("Bewerbung (") + AblageFrame::tr(" Disposition)");
    case 2: return AblageFrame::tr("Bewerbung (") + AblageFrame::tr(" Buchhaltung)");
    case 3: return AblageFrame::tr("Bewerbung (") + AblageFrame::tr(" Fuhrpark)");
    default: return AblageFrame::tr("Bewerbung (") + AblageFrame::tr(" keine Angabe)");
    }
}

// The fixed subject and sender of the kinds of bit 32, in fill order.
struct Sonstiges
{
    // Goes into the row's hidden data and also selects the list in updateTabelle().
    int typ;
    // Source text, not yet translated; updateTabelle() passes it through tr() at each fill.
    const char *betreff;
    const char *absender;    // nullptr: a person named by the record
};

// Each entry needs a matching case in the switch of updateTabelle(), or its letters never appear
// in the table. QT_TRANSLATE_NOOP only marks a text for the translation tools, and its context has
// to stay "AblageFrame" for tr() to find the entry. Names without the macro pass through tr() too
// and come back unchanged when there is no translation.
const Sonstiges SonstigeArten[] = {
    { DokumentTyp::BescheidBAG, QT_TRANSLATE_NOOP("AblageFrame", "Bußgeldbescheid"), "BAG" },
    { DokumentTyp::BescheidPolizei, QT_TRANSLATE_NOOP("AblageFrame", "Bußgeldbescheid"),
      QT_TRANSLATE_NOOP("AblageFrame", "Polizei/Ordnungsamt") },
    { DokumentTyp::Erbschaft, QT_TRANSLATE_NOOP("AblageFrame", "Erbschaft"), QT_TRANSLATE_NOOP("AblageFrame", "Notar") },
    { DokumentTyp::Steuerrueckzahlung, QT_TRANSLATE_NOOP("AblageFrame", "Steuerrückzahlung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Finanzamt") },
    { DokumentTyp::Steuernachzahlung, QT_TRANSLATE_NOOP("AblageFrame", "Steuernachzahlung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Finanzamt") },
    { DokumentTyp::Lottogewinn, QT_TRANSLATE_NOOP("AblageFrame", "Gewinnbenachrichtigung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Lottoannahmestelle") },
    { DokumentTyp::Reisegewinn, QT_TRANSLATE_NOOP("AblageFrame", "Herzlichen Glückwunsch!"),
      QT_TRANSLATE_NOOP("AblageFrame", "Reisebüro") },
    { DokumentTyp::Steuerpruefung, QT_TRANSLATE_NOOP("AblageFrame", "Steuerprüfung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Finanzamt") },
    { DokumentTyp::Stromabschaltung, QT_TRANSLATE_NOOP("AblageFrame", "Stromabschaltung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Stadtwerke") },
    { DokumentTyp::Verhaftung, QT_TRANSLATE_NOOP("AblageFrame", "Haftbefehl"), QT_TRANSLATE_NOOP("AblageFrame", "Polizei") },
    { DokumentTyp::Beitragserhoehung, QT_TRANSLATE_NOOP("AblageFrame", "Beitragserhöhung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Versicherung") },
    { DokumentTyp::Reisebuerowerbung, QT_TRANSLATE_NOOP("AblageFrame", "Werbung"), QT_TRANSLATE_NOOP("AblageFrame", "Reisebüro") },
    { DokumentTyp::Versicherungskuendigung, QT_TRANSLATE_NOOP("AblageFrame", "Kündigung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Versicherung") },
    { DokumentTyp::GeschaeftsbankWerbung, QT_TRANSLATE_NOOP("AblageFrame", "Werbung"), "PARC Bank" },
    { DokumentTyp::PrivatbankWerbung, QT_TRANSLATE_NOOP("AblageFrame", "Werbung"), QT_TRANSLATE_NOOP("AblageFrame", "Ihre Bank") },
    { DokumentTyp::OnlineshopWerbung, QT_TRANSLATE_NOOP("AblageFrame", "Werbung"), "OnlineShop" },
    { DokumentTyp::LkwHaendlerWerbung, QT_TRANSLATE_NOOP("AblageFrame", "Werbung"), QT_TRANSLATE_NOOP("AblageFrame", "LKW-Händler") },
    { DokumentTyp::AutohaendlerWerbung, QT_TRANSLATE_NOOP("AblageFrame", "Werbung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Auto-Händler") },
    { DokumentTyp::ImmobilienWerbung, QT_TRANSLATE_NOOP("AblageFrame", "Werbung"),
      QT_TRANSLATE_NOOP("AblageFrame", "Immobilien-Händler") },
    { DokumentTyp::Krankmeldung, QT_TRANSLATE_NOOP("AblageFrame", "Krankmeldung"), nullptr },
    { DokumentTyp::Kuendigung, QT_TRANSLATE_NOOP("AblageFrame", "Kündigung"), nullptr },
    { DokumentTyp::TankstellenBrief, QT_TRANSLATE_NOOP("AblageFrame", "Benachrichtung"), "VDT" },
    { DokumentTyp::MahnungForderung, QT_TRANSLATE_NOOP("AblageFrame", "Mahnung"), QT_TRANSLATE_NOOP("AblageFrame", "Finanzamt") },
    { DokumentTyp::Buchungsticket, QT_TRANSLATE_NOOP("AblageFrame", "Bestätigung"), "ASR Charterbörse" },
    { DokumentTyp::Genehmigungsbrief, QT_TRANSLATE_NOOP("AblageFrame", "Genehmigung"), "ADMIGS" },
};

// Appends rows to the overview table and counts them. It addresses cells by its own row counter,
// so sorting must be off while it works; otherwise the table would move a row before its remaining
// cells are set.
class TabellenFueller
{
public:
    TabellenFueller(QTableWidget *t, bool eingang) : m_tabelle(t), m_eingang(eingang)
    {
        // Copied from the table's font, so unread rows differ from the others in weight alone.
        m_fett = t->font();
        m_fett.setWeight(75);
    }

    // Writes one document as a row of three cells: subject, sender, date. The type is hidden in
    // the first cell and the index in the second, which is where the click handlers look for them,
    // so the columns must not be swapped on one side only.
    void zeile(int typ, int index, const QString &betreff, const QString &absender, const QDate &datum, bool gelesen)
    {
        const int row = m_zeilen++;
        // The table has to grow first, because setItem() does not accept a cell outside the
        // current row count.
        m_tabelle->setRowCount(m_zeilen);
        auto *b = new QTableWidgetItem(betreff);
        b->setData(Qt::UserRole, typ);
        auto *a = new QTableWidgetItem(absender);
        a->setData(Qt::UserRole, index);
        // The text in the common date form, sorted by the date itself.
        auto *d = new SortItem(GermanLocale::shortDate(datum), datum);
        // Unread mail is bold in the in tray only.
        if (m_eingang && !gelesen) {
            b->setFont(m_fett);
            a->setFont(m_fett);
            d->setFont(m_fett);
        }
        // The table takes ownership of the three items and deletes them when it is cleared.
        m_tabelle->setItem(row, 0, b);
        m_tabelle->setItem(row, 1, a);
        m_tabelle->setItem(row, 2, d);
    }

    // Adds one row for each record of a list, with the position as index. It works for any list
    // whose records have datum and gelesen; absender is a callable that gets the record and
    // returns the sender, so the name can differ from row to row.
    template<typename Liste, typename Absender>
    void liste(int typ, const Liste &l, const QString &betreff, Absender absender)
    {
        for (int i = 0; i < l.size(); ++i)
            zeile(typ, i, betreff, absender(l.at(i)), l.at(i).datum, l.at(i).gelesen);
    }

    int zeilen() const { return m_zeilen; }

private:
    QTableWidget *m_tabelle;
    bool m_eingang;
    QFont m_fett;
    int m_zeilen = 0;
};

// Shortcut for kinds whose sender is the same in each letter: the callable ignores the record.
// Capturing by reference is enough, as liste() uses it only during this call.
template<typename Liste>
void sonstige(TabellenFueller &f, int typ, const Liste &l, const QString &betreff, const QString &absender)
{
    f.liste(typ, l, betreff, [&](const auto &) { return absender; });
}

} // namespace

// Rebuilds the whole table instead of patching rows, so the hidden indexes match the tray again
// afterwards. Without a game the table ends up empty and the buttons disabled.
void AblageFrame::updateTabelle()
{
    QTableWidget *t = uebersicht->m_tableWidget;
    QHeaderView *kopf = t->horizontalHeader();
    // Remembered so that the player's chosen sorting survives the refill.
    const int spalte = kopf->sortIndicatorSection();
    const Qt::SortOrder richtung = kopf->sortIndicatorOrder();
    t->clearContents();
    t->setRowCount(0);
    // Sorting stays off until all rows are in; see TabellenFueller.
    t->setSortingEnabled(false);

    const bool eingang = uebersicht->m_eingangRadioButton->isChecked();
    TabellenFueller f(t, eingang);
    Game *g = Game::instance();
    if (g) {
        const Ablage &a = g->ablage;
        if (eingang) {
            // Requests are stored under keys, so the hidden index is the key here and not a
            // position as with the lists below.
            if (filterMaske & FilterAnfragen)
                for (auto it = a.anfragen.cbegin(); it != a.anfragen.cend(); ++it)
                    f.zeile(DokumentTyp::Auftragsanfrage, it.key(), tr("Auftragsanfrage"),
                            Briefvorlage::firmenzeile(it->daten.sender), it->datum, it->gelesen);
            if (filterMaske & FilterAbsagen)
                f.liste(DokumentTyp::Auftragsabsage, a.auftragsabsagen, tr("Auftragsabsage"),
                        [](const Auftragsabsage &r) { return Briefvorlage::firmenzeile(r.kunde); });
            if (filterMaske & FilterBestaetigungen)
                f.liste(DokumentTyp::Auftragsbestaetigung, a.auftragsbestaetigungen, tr("Auftragsbestätigung"),
                        [](const Auftragsbestaetigung &r) { return Briefvorlage::firmenzeile(r.daten.sender); });
            if (filterMaske & FilterBewerbungen)
                for (int i = 0; i < a.bewerbungen.size(); ++i) {
                    const Bewerbung &b = a.bewerbungen.at(i);
                    f.zeile(DokumentTyp::Bewerbung, i, bewerbungBetreff(b.beruf), person(b.vorname, b.nachname),
                            b.datum, b.gelesen);
                }
            if (filterMaske & FilterSonstiges) {
                for (const Sonstiges &s : SonstigeArten) {
                    const QString betreff = tr(s.betreff);
                    const QString absender = s.absender ? tr(s.absender) : QString();
                    // The lists hold different record types, so SonstigeArten cannot refer to them
                    // uniformly; this switch pairs each kind with its list.
                    switch (s.typ) {
                    case DokumentTyp::BescheidBAG: sonstige(f, s.typ, a.bescheideBAG, betreff, absender); break;
                    case DokumentTyp::BescheidPolizei: sonstige(f, s.typ, a.bescheidePolizei, betreff, absender); break;
                    case DokumentTyp::Erbschaft: sonstige(f, s.typ, a.erbschaften, betreff, absender); break;
                    case DokumentTyp::Steuerrueckzahlung: sonstige(f, s.typ, a.steuerrueckzahlungen, betreff, absender); break;
                    case DokumentTyp::Steuernachzahlung: sonstige(f, s.typ, a.steuernachzahlungen, betreff, absender); break;
                    case DokumentTyp::Lottogewinn: sonstige(f, s.typ, a.lottogewinne, betreff, absender); break;
                    case DokumentTyp::Reisegewinn: sonstige(f, s.typ, a.reisegewinne, betreff, absender); break;
                    case DokumentTyp::Steuerpruefung: sonstige(f, s.typ, a.steuerpruefungen, betreff, absender); break;
                    case DokumentTyp::Stromabschaltung: sonstige(f, s.typ, a.stromabschaltungen, betreff, absender); break;
                    case DokumentTyp::Verhaftung: sonstige(f, s.typ, a.verhaftungen, betreff, absender); break;
                    case DokumentTyp::Beitragserhoehung: sonstige(f, s.typ, a.erhoehungen, betreff, absender); break;
                    case DokumentTyp::Reisebuerowerbung: sonstige(f, s.typ, a.reisebuerowerbungen, betreff, absender); break;
                    case DokumentTyp::Versicherungskuendigung:
                        sonstige(f, s.typ, a.versicherungskuendigungen, betreff, absender);
                        break;
                    case DokumentTyp::GeschaeftsbankWerbung:
                        sonstige(f, s.typ, a.geschaeftsbankWerbungen, betreff, absender);
                        break;
                    case DokumentTyp::PrivatbankWerbung: sonstige(f, s.typ, a.privatbankWerbungen, betreff, absender); break;
                    case DokumentTyp::OnlineshopWerbung: sonstige(f, s.typ, a.onlineshopWerbungen, betreff, absender); break;
                    case DokumentTyp::LkwHaendlerWerbung: sonstige(f, s.typ, a.lkwHaendlerWerbungen, betreff, absender); break;
                    case DokumentTyp::AutohaendlerWerbung:
                        sonstige(f, s.typ, a.autohaendlerWerbungen, betreff, absender);
                        break;
                    case DokumentTyp::ImmobilienWerbung: sonstige(f, s.typ, a.immobilienWerbungen, betreff, absender); break;
                    // The sender is the employee named in the record, so the empty text made from
                    // the null sender goes unused here and for Kuendigung.
                    case DokumentTyp::Krankmeldung:
                        f.liste(s.typ, a.krankmeldungen, betreff,
                                [](const Krankmeldung &r) { return person(r.vorname, r.nachname); });
                        break;
                    case DokumentTyp::Kuendigung:
                        f.liste(s.typ, a.kuendigungen, betreff,
                                [](const Kuendigung &r) { return person(r.vorname, r.nachname); });
                        break;
                    case DokumentTyp::TankstellenBrief: sonstige(f, s.typ, a.tankstellenBriefe, betreff, absender); break;
                    case DokumentTyp::MahnungForderung: sonstige(f, s.typ, a.mahnungForderungen, betreff, absender); break;
                    case DokumentTyp::Buchungsticket: sonstige(f, s.typ, a.buchungtickets, betreff, absender); break;
                    case DokumentTyp::Genehmigungsbrief: sonstige(f, s.typ, a.genehmigungbriefe, betreff, absender); break;
                    default: break;
                    }
                }
            }
        } else {
            // The out tray shows only offers in the state Geschrieben, yet i counts all of them.
            // With a sent offer at 0 and a written one at 1, the single row carries index 1, its
            // true position in the list.
            if (filterMaske & FilterAngebote)
                for (int i = 0; i < a.auftragsangebote.size(); ++i) {
                    const Angebot &an = a.auftragsangebote.at(i);
                    if (an.status == Angebot::Geschrieben)
                        f.zeile(DokumentTyp::Auftragsangebot, i, tr("Auftragsangebot"), spieler(), an.datum, true);
                }
            // Same scheme for invoices: only unsent ones are listed, under their position in the
            // full list. A reminder level above 0 changes the subject from invoice to reminder.
            if (filterMaske & FilterRechnungen)
                for (int i = 0; i < a.kundenRechnungen.size(); ++i) {
                    const KundenRechnung &r = a.kundenRechnungen.at(i);
                    if (r.gesendet == 0)
                        f.zeile(DokumentTyp::KundenRechnung, i, r.mahnstufe <= 0 ? tr("Rechnung") : tr("Mahnung"),
                                spieler(), r.datum, true);
                }
        }
    }

    t->setRowCount(f.zeilen());
    // Switched on only now that the rows are complete, then the remembered column and direction
    // are applied.
    t->setSortingEnabled(true);
    t->sortByColumn(spalte, richtung);
    // Subject and date take what they need; a sender's long firm name wraps
    // onto a second line of its row rather than being cut.
    t->verticalHeader()->setMinimumSectionSize(t->verticalHeader()->defaultSectionSize());
    fitColumnsCompact(t);
    const bool zeilen = t->rowCount() > 0;
    // Runs after the sorting, so row 0 is the line the player sees at the top. An existing
    // selection is left alone.
    if (zeilen && t->selectedItems().isEmpty()) {
        t->setCurrentCell(0, 0);
        t->selectRow(0);
    }
    // Showing needs a row; deleting also needs the in tray, matching the checks in the delete
    // handlers.
    uebersicht->m_showButton->setEnabled(zeilen);
    uebersicht->m_deleteButton->setEnabled(zeilen && eingang);
    uebersicht->m_deleteAllButton->setEnabled(zeilen && eingang);
}

// Reduces the number of documents to the 1 or 0 that the game keeps as its flag.
void AblageFrame::setHasDocs()
{
    if (Game *g = Game::instance())
        g->setHasDocs(g->ablage.countDocs() > 0 ? 1 : 0);
}

void AblageFrame::onDataChanged()
{
    updateTabelle();
    setHasDocs();
}

// Opens the current row in the viewer. currentRow() is -1 when nothing is current, hence the range
// check.
void AblageFrame::onShowButtonClicked()
{
    QTableWidget *t = uebersicht->m_tableWidget;
    const int row = t->currentRow();
    if (row < 0 || row >= t->rowCount())
        return;
    // Both numbers are copied out before showDokument(), so they stay valid even if the table is
    // refilled during that call.
    const int typ = t->item(row, 0)->data(Qt::UserRole).toInt();
    const int index = t->item(row, 1)->data(Qt::UserRole).toInt();
    content->showDokument(typ, index);
    m_stackedWidget->setCurrentIndex(1);
}

// Serves the calculation page's back button and shortcut as well. The refill shows changes made
// meanwhile; the row is then restored by position, replacing the default choice of row 0, provided
// the table still has that many rows.
void AblageFrame::onBackButtonClicked()
{
    QTableWidget *t = uebersicht->m_tableWidget;
    const int row = t->currentRow();
    updateTabelle();
    if (row >= 0 && row < t->rowCount()) {
        t->setCurrentCell(row, 0);
        t->selectRow(row);
    }
    m_stackedWidget->setCurrentIndex(0);
}

void AblageFrame::onDeleteButtonClicked()
{
    QTableWidget *t = uebersicht->m_tableWidget;
    const int row = t->currentRow();
    // Only where "Löschen" is offered: the in tray. An unsent offer or
    // invoice must reach the post.
    if (uebersicht->m_eingangRadioButton->isChecked() && row >= 0 && row < t->rowCount()) {
        Game *g = Game::instance();
        // Type and index are read before the removal, since the positions behind a removed record
        // shift and the rows are rebuilt.
        const int typ = t->item(row, 0)->data(Qt::UserRole).toInt();
        const int index = t->item(row, 1)->data(Qt::UserRole).toInt();
        if (g)
            g->ablage.entferne(typ, index);
        updateTabelle();
        if (t->rowCount() > 0) {
            // Selects the row that moved into the gap, or the last one. Deleting row 4 of five
            // leaves four rows, so the choice is min(4, 3) = 3.
            const int neu = qMin(row, t->rowCount() - 1);
            t->setCurrentCell(neu, 0);
            t->selectRow(neu);
        }
    }
    setHasDocs();
}

// Passes the filter mask on, so the deletion follows the filter set for the table. In the out tray
// nothing is deleted, only the table and the flag are refreshed.
void AblageFrame::onDeleteAllButtonClicked()
{
    Game *g = Game::instance();
    if (g && uebersicht->m_eingangRadioButton->isChecked())
        g->ablage.leere(filterMaske);
    updateTabelle();
    setHasDocs();
}

// Refills before closing, so the hidden table already holds the tray's present state.
void AblageFrame::updateClose()
{
    updateTabelle();
    close();
}

void AblageFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

// The three mouse handlers leave moving the frameless window to m_drag, which needs press, move
// and release together.
void AblageFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void AblageFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void AblageFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
