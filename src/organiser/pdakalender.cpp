/*
 * Shows one week of the model's appointments as a grid and writes edits back at once. A cell's
 * column is the number of days after wochenBeginn and its row the hour, and together they form the
 * UTC key into Pda::termine. Each item's UserRole value tells whether the model already holds an
 * entry for it, which decides between adding and overwriting. After clear() or a change of week,
 * updateKalender() must run to restore texts, colours and these marks.
 */
#include "organiser/pdakalender.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "organiser/pdaframe.h"

#include <QHeaderView>
#include <QLocale>

namespace {
// Rows are used directly as hours in QTime(row, 0), so 24 is also the upper limit for a valid
// time.
constexpr int Zeilen = 24;
constexpr int Spalten = 7;
} // namespace

PdaKalender::PdaKalender(PdaFrame *frame) : QWidget(frame)
{
    setupUi(this);
    m_calendarTable->setRowCount(Zeilen);
    m_calendarTable->setColumnCount(Spalten);
    QStringList stunden;
    // Row 0 is labelled "0-1" and row 23 "23-24".
    for (int r = 0; r < Zeilen; ++r)
        stunden << QStringLiteral("%1-%2").arg(r).arg(r + 1);
    m_calendarTable->setVerticalHeaderLabels(stunden);
    // Qt 5's German short day names end in a dot ("Mo."); the grid heads
    // its narrow columns with the two letters alone.
    m_calendarTable->setHorizontalHeaderLabels({ QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                                 QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                                 QStringLiteral("So") });
    m_calendarTable->horizontalHeader()->setMinimumSectionSize(1);
    m_calendarTable->verticalHeader()->setMinimumSectionSize(1);
    m_calendarTable->horizontalHeader()->setDefaultSectionSize(39);
    m_calendarTable->verticalHeader()->setDefaultSectionSize(20);
    // Seven 39 px days and the hour column fill the 330 px page beside the
    // vertical scroll bar; nothing is left to scroll sideways.
    m_calendarTable->verticalHeader()->setFixedWidth(40);
    m_calendarTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < Spalten; ++c)
        m_calendarTable->setColumnWidth(c, 39);
    for (int r = 0; r < Zeilen; ++r)
        m_calendarTable->setRowHeight(r, 20);

    connect(m_rechnerButton, &QPushButton::clicked, frame, &PdaFrame::onRechnerButtonClicked);
    connect(m_notesButton, &QPushButton::clicked, frame, &PdaFrame::onNotesButtonClicked);
    // Sick and holiday days arrive as signals from the staff model, so they are entered even while
    // another page is showing.
    if (Game *g = Game::instance()) {
        connect(&g->personal, &Personal::signalKalenderEintragKrank, this, &PdaKalender::eintragKrank);
        connect(&g->personal, &Personal::signalKalenderEintragMitarbeiterUrlaub, this,
                &PdaKalender::eintragMitarbeiterUrlaub);
    }
    connect(m_calendarTable, &QTableWidget::itemSelectionChanged, this, &PdaKalender::onSelectionChanged);
    connect(m_calendarTable, &QTableWidget::cellDoubleClicked, this, &PdaKalender::onCellDoubleClicked);
    // textChanged also fires when code sets the text, so selecting a filled cell runs
    // onTextChanged() too; it then stores the same text again.
    connect(m_textEdit, &QTextEdit::textChanged, this, &PdaKalender::onTextChanged);
    connect(m_alarmButton, &QPushButton::clicked, this, &PdaKalender::onAlarmButtonClicked);

    clear();
    Game *g = Game::instance();
    const QDate heute = g ? g->datum : QDate();
    if (heute.isValid())
        wochenBeginn = heute.addDays(1 - heute.dayOfWeek());
}

// Gives every cell a fresh item without text, colour or UserRole mark. Without a following
// updateKalender(), editing a filled hour would count as a new entry, and addTermin() would append
// the text instead of replacing it.
void PdaKalender::clear()
{
    m_calendarTable->clearContents();
    for (int r = 0; r < Zeilen; ++r)
        for (int c = 0; c < Spalten; ++c)
            m_calendarTable->setItem(r, c, new QTableWidgetItem);
}

void PdaKalender::updateKalender()
{
    // With sorting on, setting an item could move its row, and rows would no longer match their
    // hours.
    m_calendarTable->setSortingEnabled(false);
    wochenEnde = wochenBeginn.addDays(6);
    const QLocale l;
    m_weekLabel->setText(l.toString(wochenBeginn, QStringLiteral("ddd, dd.MM")) + QStringLiteral(" - ")
                         + l.toString(wochenEnde, QStringLiteral("ddd, dd.MM")));
    Game *g = Game::instance();
    if (!g)
        return;
    for (int r = 0; r < Zeilen; ++r) {
        for (int c = 0; c < Spalten; ++c) {
            // The lookup needs an exact match, so only entries on a full hour appear in the grid.
            const auto it = g->pda.termine.constFind(QDateTime(wochenBeginn.addDays(c), QTime(r, 0), Qt::UTC));
            if (it == g->pda.termine.constEnd())
                continue;
            QTableWidgetItem *item = m_calendarTable->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_calendarTable->setItem(r, c, item);
            }
            item->setText(it->text);
            item->setTextAlignment(Qt::AlignCenter);
            if (it->alarm != 0)
                item->setBackground(QColor(128, 0, 0));
            // Marks the cell as backed by a model entry; onTextChanged() relies on it.
            item->setData(Qt::UserRole, 1);
        }
    }
}

// Loads the current cell's text into the editor; an empty cell empties it, which onTextChanged()
// ignores.
void PdaKalender::onSelectionChanged()
{
    QTableWidgetItem *item = m_calendarTable->currentItem();
    m_textEdit->setPlainText(item ? item->text() : QString());
}

void PdaKalender::onCellDoubleClicked(int, int)
{
    m_textEdit->show();
    m_textEdit->setFocus();
}

// Stores each edit as it is typed. Empty text returns early, so wiping the editor leaves the entry
// with its last text; removing it is the job of PdaFrame's onKorbButtonClicked().
void PdaKalender::onTextChanged()
{
    const int row = m_calendarTable->currentRow();
    const int col = m_calendarTable->currentColumn();
    const QString text = m_textEdit->toPlainText();
    Game *g = Game::instance();
    if (row < 0 || col < 0 || text.isEmpty() || !g)
        return;
    QTableWidgetItem *item = m_calendarTable->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        m_calendarTable->setItem(row, col, item);
    }
    item->setText(text);
    const QDateTime zeit(wochenBeginn.addDays(col), QTime(row, 0), Qt::UTC);
    // The first character adds an entry without alarm and sets the mark. Later ones must not go
    // through addTermin(), which would append: typing "AB" would give "A" and "AB" on two lines.
    if (item->data(Qt::UserRole).toInt() == 0) {
        g->pda.addTermin(Termin{ zeit, text, 0 });
        item->setData(Qt::UserRole, 1);
    } else {
        // operator[] creates an entry if the key is gone, so zeit is set as well to keep it equal
        // to the key. An existing entry keeps its alarm.
        Termin &t = g->pda.termine[zeit];
        t.zeit = zeit;
        t.text = text;
    }
    updateKalender();
}

// Sets the alarm for the selected hour through addTermin(). A free hour gets the text "Termin! ";
// an hour holding "Arzt" keeps it and gets "Termin! " as a second line. The editor is left empty,
// and text typed there next replaces the merged text but keeps the alarm.
void PdaKalender::onAlarmButtonClicked()
{
    const int row = m_calendarTable->currentRow();
    const int col = m_calendarTable->currentColumn();
    Game *g = Game::instance();
    if (row < 0 || col < 0 || !g)
        return;
    m_textEdit->blockSignals(true);
    m_textEdit->clear();
    m_textEdit->blockSignals(false);
    QTableWidgetItem *item = m_calendarTable->item(row, col);
    if (item)
        item->setText(QString());
    g->pda.addTermin(Termin{ QDateTime(wochenBeginn.addDays(col), QTime(row, 0), Qt::UTC), QStringLiteral("Termin! "), 1 });
    if (item)
        item->setBackground(Qt::red);
    // Puts the merged text from the model into the blanked cell and replaces the plain red with
    // the darker alarm colour.
    updateKalender();
}

// Enters one 8:00 appointment per day, counting from datum: three days from the 30th of a 31-day
// month mark the 30th, the 31st and the 1st. A count of zero or less adds nothing. If 8:00 is
// taken, addTermin() joins the texts.
void PdaKalender::eintragPersonal(int mitarbeiter, const QDate &datum, int anzahlTage, const QString &was)
{
    Game *g = Game::instance();
    if (!g)
        return;
    // An unknown employee or surname still gets the day marked.
    const auto m = g->personal.mitarbeiter.constFind(mitarbeiter);
    QString name;
    if (m != g->personal.mitarbeiter.constEnd())
        name = Datenbank::nachname.value(m->nachname).name;
    for (int i = 0; i < anzahlTage; ++i)
        g->pda.addTermin(Termin{ QDateTime(datum.addDays(i), QTime(8, 0), Qt::UTC), name + QLatin1Char(' ') + was, 0 });
    updateKalender();
}

void PdaKalender::eintragKrank(int mitarbeiter, QDate datum, int anzahlTage)
{
    eintragPersonal(mitarbeiter, datum, anzahlTage, QStringLiteral("krank"));
}

void PdaKalender::eintragMitarbeiterUrlaub(int mitarbeiter, QDate datum, int anzahlTage)
{
    eintragPersonal(mitarbeiter, datum, anzahlTage, QStringLiteral("Urlaub"));
}
