/*
 * Shows the accounting of the running game in four tabs: fixed costs with a pie chart, variable
 * costs, customer invoices and the player's own bills. Data flows one way: change signals from the
 * game's subsystems reach onDataChanged, which refills the visible tab alone, while the others are
 * refilled when the player switches to them. Cells carry the keys of what they show, as text or as
 * role data, and the button handlers read these back to tell accounting which invoice or bill is
 * meant. Accounting makes the changes itself; the form then refills from its state.
 */
#include "finance/reweform.h"

#include "company/filialen.h"
#include "company/personal.h"
#include "core/fixkostenart.h"
#include "core/game.h"
#include "finance/geld.h"
#include "finance/pieview.h"
#include "finance/rechnungswesen.h"
#include "fleet/fuhrpark.h"
#include "office/officeresources.h"
#include "platform/debuglog.h"
#include "platform/locale.h"

#include <QHeaderView>
#include <QIcon>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The amount and date of a bill's row, to find the bill again when paying.
constexpr int BetragRole = Qt::UserRole + 1;
// Qt::UserRole itself is already in use, for the list index of a bill and for the raw cents of a
// variable cost, so the extra roles start one above it.
constexpr int DatumRole = Qt::UserRole + 2;

// Cells sort by their texts, as shown.
QTableWidgetItem *zelle(const QString &text, Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The item has no owner until setItem hands it to a table, so a caller has to place what it
    // gets.
    auto *z = new QTableWidgetItem(text);
    z->setTextAlignment(int(ausrichtung));
    return z;
}

// Red, green and blue per cost category. The index is the category number, so table order and pie
// colours stay linked; farbe checks against the same 16 entries.
const int Palette[16][3] = {{0, 110, 190},   {0, 90, 140},    {191, 228, 255}, {128, 201, 255},
                            {64, 255, 64},   {45, 179, 45},   {191, 255, 64},  {134, 179, 45},
                            {255, 128, 0},   {190, 100, 0},   {255, 223, 191}, {255, 192, 128},
                            {230, 230, 120}, {179, 174, 0},   {255, 254, 191}, {255, 255, 128}};

const QColor Ueberfaellig(255, 204, 204);

// Gives a null date when no game is running.
QDate heute()
{
    return game ? game->datum : QDate();
}

} // namespace

ReweForm::ReweForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);

    m_pieView = new PieView(m_pieviewContainer);
    m_pieView->setStyleSheet(QStringLiteral("background-color: transparent;"));
    m_pieView->setFrameShape(QFrame::NoFrame);
    m_pieView->setFrameShadow(QFrame::Plain);
    auto *box = new QVBoxLayout(m_pieviewContainer);
    box->setContentsMargins(5, 5, 5, 5);
    box->setSpacing(0);
    box->addWidget(m_pieView);

    // The initial rows are only a start: updateFixkosten removes them and inserts one per cost
    // category.
    m_pieModel = new QStandardItemModel(6, 2, this);
    m_pieModel->setHeaderData(0, Qt::Horizontal, tr("Posten"));
    m_pieModel->setHeaderData(1, Qt::Horizontal, tr("Betrag"));
    m_pieView->setModel(m_pieModel);

    if (game) {
        connect(&game->rechnungswesen, &Rechnungswesen::signalDataChanged, this, &ReweForm::onDataChanged);
        connect(&game->filialen, &Filialen::signalDataChanged, this, &ReweForm::onDataChanged);
        connect(&game->fuhrpark, &Fuhrpark::signalKostenChanged, this, &ReweForm::onDataChanged);
        connect(&game->personal, &Personal::signalMahnungChanged, this, &ReweForm::onDataChanged);
    }
    // Connected after setupUi, so tab changes made while the widgets are being built do not
    // trigger a refill.
    connect(m_rechnungswesenTab, &QTabWidget::currentChanged, this, &ReweForm::onTabChanged);
    connect(m_mahnungButton, &QPushButton::clicked, this, &ReweForm::onMahnungButtonClicked);
    connect(m_inkassoButton, &QPushButton::clicked, this, &ReweForm::onInkassoButtonClicked);
    connect(m_bezahlenButton, &QPushButton::clicked, this, &ReweForm::onBezahlenButtonClicked);
    connect(m_rechnungenTable, &QTableWidget::itemSelectionChanged, this, &ReweForm::onRechnungSelectionChanged);
    connect(m_forderungenTable, &QTableWidget::itemSelectionChanged, this, &ReweForm::onForderungSelectionChanged);
    connect(m_varkostenTable, &QTableWidget::itemSelectionChanged, this, &ReweForm::onVarKostenSelectionChanged);

    // The bills are not filled here; their table is built when its tab is opened or shown during a
    // data change.
    updateFixkosten();
    updateVarKosten();
    updateRechnungen();
    m_bezahlenButton->setEnabled(false);
}

// Formats cents at a fixed width, so that right-aligned amounts line up and non-negative ones sort
// by value even though cells compare as text. 123456 first becomes "000001234,56 EUR", then its
// leading zeros turn into blanks.
QString ReweForm::gepolstert(qint64 cent)
{
    const qint64 absolut = cent < 0 ? -cent : cent;
    QString text = QString::asprintf("%09lld,%02lld EUR", absolut / 100, absolut % 100);
    const int komma = text.indexOf(QLatin1Char(','));
    // Stops one digit before the comma, so 5 cents keep their zero and end in "0,05 EUR".
    for (int i = 0; i < komma - 1 && text.at(i) == QLatin1Char('0'); ++i)
        text[i] = QLatin1Char(' ');
    if (cent < 0) {
        // The minus takes the place of the last blank, which keeps the width. Only when all nine
        // places hold digits is there no blank left, and the text grows by one character.
        const int erste = text.indexOf(QRegExp(QStringLiteral("[0-9]")));
        if (erste > 0)
            text[erste - 1] = QLatin1Char('-');
        else
            text.prepend(QLatin1Char('-'));
    }
    return text;
}

QString ReweForm::einfach(qint64 cent)
{
    // The sign is split off first because integer division would lose it: -50 / 100 is 0, yet the
    // text must read "-0,50 EUR".
    const qint64 absolut = cent < 0 ? -cent : cent;
    return QString::asprintf("%s%lld,%02lld EUR", cent < 0 ? "-" : "", absolut / 100, absolut % 100);
}

// An index outside the palette gives an invalid QColor instead of reading past the array.
QColor ReweForm::farbe(int i)
{
    if (i < 0 || i >= 16)
        return QColor();
    return QColor(Palette[i][0], Palette[i][1], Palette[i][2]);
}

// Runs fill with sorting switched off, then restores the player's sort column and direction. With
// sorting on, setItem could move a row as soon as its sort cell is set, and the remaining cells of
// that row would land in another one. Tables without sorting keep the order in which fill wrote
// them.
void ReweForm::fuelle(QTableWidget *table, const std::function<void()> &fill)
{
    QHeaderView *kopf = table->horizontalHeader();
    const int spalte = kopf->sortIndicatorSection();
    const Qt::SortOrder ordnung = kopf->sortIndicatorOrder();
    const bool sortiert = table->isSortingEnabled();
    table->setSortingEnabled(false);
    fill();
    if (sortiert) {
        table->setSortingEnabled(true);
        table->sortItems(spalte, ordnung);
    }
    table->resizeColumnsToContents();
}

// The case numbers are the tab positions in the form's layout; reordering the tabs means changing
// them here too.
void ReweForm::onTabChanged(int index)
{
    switch (index) {
    case 0: updateFixkosten(); break;
    case 1: updateVarKosten(); break;
    case 2: updateRechnungen(); break;
    case 3: updateVerbindlichkeiten(); break;
    default: break;
    }
}

void ReweForm::onDataChanged()
{
    onTabChanged(m_rechnungswesenTab->currentIndex());
}

void ReweForm::updateFixkosten()
{
    if (!game)
        return;
    const Rechnungswesen &rw = game->rechnungswesen;
    // Fixed costs stay in category order, as the pie's legend.
    fuelle(m_fixkostenTable, [&] {
        m_fixkostenTable->clearContents();
        m_fixkostenTable->setRowCount(Fixkostenart::Count);
        for (int i = 0; i < Fixkostenart::Count; ++i) {
            m_fixkostenTable->setItem(i, 0, zelle(Fixkostenart::text(i)));
            // value(i) yields 0 when the vector has no entry for the category, so a short vector
            // shows as zero amounts.
            auto *betrag = zelle(gepolstert(rw.fixkosten.value(i)), Qt::AlignRight | Qt::AlignVCenter);
            m_fixkostenTable->setItem(i, 1, betrag);
        }
    });
    // The label beside the field gives the unit.
    m_fixkostenLineEdit->setText(Geld::text(rw.getFixkosten()));

    m_pieModel->removeRows(0, m_pieModel->rowCount());
    for (int i = 0; i < Fixkostenart::Count; ++i) {
        m_pieModel->insertRow(i);
        m_pieModel->setData(m_pieModel->index(i, 0), Fixkostenart::text(i));
        // The colour goes to the same cell as the label, under the decoration role, with the
        // category as palette index.
        m_pieModel->setData(m_pieModel->index(i, 0), farbe(i), Qt::DecorationRole);
        m_pieModel->setData(m_pieModel->index(i, 1), rw.fixkosten.value(i));
    }
}

void ReweForm::updateVarKosten()
{
    if (!game)
        return;
    const QVector<VariableKosten> &kosten = game->rechnungswesen.variableKosten;
    fuelle(m_varkostenTable, [&] {
        m_varkostenTable->clearContents();
        m_varkostenTable->setRowCount(kosten.size());
        for (int i = 0; i < kosten.size(); ++i) {
            const VariableKosten &k = kosten.at(i);
            m_varkostenTable->setItem(i, 0, zelle(GermanLocale::shortDate(k.datum)));
            m_varkostenTable->setItem(i, 1, zelle(k.text));
            auto *betrag = zelle(gepolstert(k.betrag), Qt::AlignRight | Qt::AlignVCenter);
            // The raw cents are kept beside the formatted text, so that
            // onVarKostenSelectionChanged can add them up without parsing.
            betrag->setData(Qt::UserRole, k.betrag);
            m_varkostenTable->setItem(i, 2, betrag);
        }
    });
    // The rows under an existing selection may now hold other costs, so the sum is worked out
    // again.
    onVarKostenSelectionChanged();
}

void ReweForm::updateRechnungen()
{
    if (!game)
        return;
    // Both buttons stay off until a selection lets accounting decide about that invoice.
    m_mahnungButton->setEnabled(false);
    m_inkassoButton->setEnabled(false);
    const QMap<int, Rechnung> &rechnungen = game->rechnungswesen.rechnungen;
    const QDate tag = heute();
    fuelle(m_rechnungenTable, [&] {
        m_rechnungenTable->clearContents();
        m_rechnungenTable->setRowCount(rechnungen.size());
        int zeile = 0;
        for (const Rechnung &r : rechnungen) {
            if (!game->kunden.isValid(r.kunde)) {
                DebugLog::line(QStringLiteral("***** UNGUELTIGER KUNDE IN RECHNUNG *****"));
                continue;
            }
            // The waiting time runs from the invoice date, or from the last reminder once there
            // has been one. With ten days, an invoice of 1 March turns red on 11 March; reminded
            // that day, it loses the colour until 21 March.
            const QDate seit = r.mahnstufe == 0 ? r.datum : r.letzteMahnung;
            const bool rot = seit.isValid() && seit.daysTo(tag) >= Rechnungswesen::MahnFristTage;
            QString betrag = einfach(r.betrag);
            // With a deduction both amounts are shown, not the difference: 150000 and 15000 cents
            // give "1500,00 EUR abzgl. 150,00 EUR".
            if (r.abzug >= 1)
                betrag = QString::asprintf("%d,%02d EUR abzgl. %d,%02d EUR", r.betrag / 100, r.betrag % 100,
                                           r.abzug / 100, r.abzug % 100);
            // Zero padding makes the numbers sort correctly as text. The first column is also the
            // row's key: aktuelleRechnung turns "000042" back into 42.
            const QString texte[6] = {QString::asprintf("%06d", r.nr), QString::asprintf("%06d", r.auftrag),
                                      GermanLocale::shortDate(r.datum), Rechnungswesen::kundenName(r.kunde),
                                      betrag,
                                      r.mahnstufe == 1 ? QStringLiteral("I")
                                                       : r.mahnstufe == 2 ? QStringLiteral("II") : QString()};
            for (int c = 0; c < 6; ++c) {
                auto *z = zelle(texte[c]);
                z->setBackground(rot ? QBrush(Ueberfaellig) : QBrush(Qt::transparent));
                m_rechnungenTable->setItem(zeile, c, z);
            }
            ++zeile;
        }
    });
}

void ReweForm::updateVerbindlichkeiten()
{
    if (!game)
        return;
    m_bezahlenButton->setEnabled(false);
    const QVector<Verbindlichkeit> &liste = game->rechnungswesen.verbindlichkeiten;
    fuelle(m_forderungenTable, [&] {
        m_forderungenTable->clearContents();
        m_forderungenTable->setRowCount(liste.size());
        for (int i = 0; i < liste.size(); ++i) {
            const Verbindlichkeit &v = liste.at(i);
            auto *datum = zelle(GermanLocale::shortDate(v.datum));
            // After sorting, the row no longer equals the position in the list, so the first cell
            // remembers that position.
            datum->setData(Qt::UserRole, i);
            datum->setData(DatumRole, v.datum);
            m_forderungenTable->setItem(i, 0, datum);
            m_forderungenTable->setItem(i, 1, zelle(v.betreff));
            auto *betrag = zelle(einfach(v.betrag));
            betrag->setData(BetragRole, v.betrag);
            m_forderungenTable->setItem(i, 2, betrag);
        }
    });
}

// Returns 0 when no row is current; invoice numbers start at 1, so the handlers can take 0 as
// "none".
int ReweForm::aktuelleRechnung() const
{
    const int zeile = m_rechnungenTable->currentRow();
    const QTableWidgetItem *z = zeile >= 0 ? m_rechnungenTable->item(zeile, 0) : nullptr;
    return z ? z->text().toInt() : 0;
}

void ReweForm::onRechnungSelectionChanged()
{
    const QList<QTableWidgetSelectionRange> bereiche = m_rechnungenTable->selectedRanges();
    const int zeile = bereiche.isEmpty() ? -1 : bereiche.first().topRow();
    if (zeile < 0 || zeile >= m_rechnungenTable->rowCount()) {
        m_mahnungButton->setEnabled(false);
        m_inkassoButton->setEnabled(false);
        return;
    }
    const QTableWidgetItem *z = m_rechnungenTable->item(zeile, 0);
    const int nr = z ? z->text().toInt() : 0;
    DebugLog::line(QStringLiteral("ROW: ") + QString::number(zeile) + QStringLiteral(", ID: ") + QString::number(nr)
                   + QStringLiteral(", Text: ") + (z ? z->text() : QString()));
    if (nr < 1)
        return;
    if (!game || !game->rechnungswesen.rechnungen.contains(nr)) {
        m_mahnungButton->setEnabled(false);
        m_inkassoButton->setEnabled(false);
        return;
    }
    // The same conditions are checked again by mahnen and anInkassoGeben, so these states only
    // guide the player.
    m_mahnungButton->setEnabled(game->rechnungswesen.mahnungMoeglich(nr));
    m_inkassoButton->setEnabled(game->rechnungswesen.inkassoMoeglich(nr));
}

void ReweForm::onMahnungButtonClicked()
{
    const int nr = aktuelleRechnung();
    if (game && nr > 0)
        game->rechnungswesen.mahnen(nr);
    // Refills even when accounting refused, so a row whose invoice is gone does not linger.
    onDataChanged();
}

void ReweForm::onInkassoButtonClicked()
{
    const int nr = aktuelleRechnung();
    if (game && nr > 0)
        game->rechnungswesen.anInkassoGeben(nr);
    onDataChanged();
}

void ReweForm::onBezahlenButtonClicked()
{
    const int zeile = m_forderungenTable->currentRow();
    const QTableWidgetItem *z = zeile >= 0 ? m_forderungenTable->item(zeile, 0) : nullptr;
    if (!game || !z)
        return;
    // The row names the bill by what it showed, not only by its index:
    // accounting finds it again if the list changed since the last refill.
    const int index = z->data(Qt::UserRole).toInt();
    const QVector<Verbindlichkeit> &liste = game->rechnungswesen.verbindlichkeiten;
    Verbindlichkeit gewaehlt;
    gewaehlt.datum = z->data(DatumRole).toDate();
    gewaehlt.betreff = m_forderungenTable->item(zeile, 1) ? m_forderungenTable->item(zeile, 1)->text() : QString();
    gewaehlt.betrag = m_forderungenTable->item(zeile, 2)
        ? m_forderungenTable->item(zeile, 2)->data(BetragRole).toInt() : 0;
    // The table does not show the paid flag, so it comes from the list, provided the remembered
    // index still lies within it.
    if (index >= 0 && index < liste.size())
        gewaehlt.bezahlt = liste.at(index).bezahlt;
    game->rechnungswesen.bezahleVerbindlichkeit(index, gewaehlt);
    updateVerbindlichkeiten();
}

void ReweForm::onForderungSelectionChanged()
{
    const QList<QTableWidgetSelectionRange> bereiche = m_forderungenTable->selectedRanges();
    // The isEmpty test must come first, as first() may not be called on an empty list.
    m_bezahlenButton->setEnabled(!bereiche.isEmpty() && bereiche.first().topRow() >= 0
                                 && bereiche.first().topRow() < m_forderungenTable->rowCount());
}

// Adds up the selected costs: 1250 and 725 cents show as "19,75", no selection as "0,00". The sign
// is written separately for the same reason as in einfach.
void ReweForm::onVarKostenSelectionChanged()
{
    qint64 summe = 0;
    for (const QTableWidgetSelectionRange &r : m_varkostenTable->selectedRanges()) {
        for (int zeile = r.topRow(); zeile <= r.bottomRow(); ++zeile) {
            if (const QTableWidgetItem *z = m_varkostenTable->item(zeile, 2))
                summe += z->data(Qt::UserRole).toLongLong();
        }
    }
    m_varkostenLineEdit->setText(QString::asprintf("%s%lld,%02lld", summe < 0 ? "-" : "", qAbs(summe) / 100,
                                                   qAbs(summe) % 100));
}
