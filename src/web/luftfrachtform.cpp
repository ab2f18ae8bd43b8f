/*
 * Takes the details of a charter transport, shows the matching tickets in a table and books the
 * one selected. The same form serves several kinds of transport: m_art picks the city lists and
 * the offers. Calculating replaces m_angebote and then the table, whose rows carry an index into
 * that vector, so the two must change together. Booking follows this index back to the ticket.
 * Messages from the charter exchange for both steps end up in the hint label.
 */
#include "web/luftfrachtform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/debuglog.h"
#include "platform/locale.h"
#include "web/charterboerse.h"

#include <QHeaderView>

namespace {

// The first half of a pair becomes the item's hidden data, the second its visible text. Later code
// reads the id with currentData() and does not depend on the order or wording of the entries.
// Clearing first means a second call does not double the list.
void fill(QComboBox *box, const QVector<Charterboerse::Eintrag> &liste)
{
    box->clear();
    for (const Charterboerse::Eintrag &e : liste)
        box->addItem(e.second, e.first);
}

QString styleSheetFor()
{
    // Relative to the working directory, and with a closing slash, since the file names are
    // appended directly.
    const QString d = QStringLiteral("./websites/charter/gui/");
    // A single arg() call replaces every %1 with the directory, so the text must contain no other
    // percent marker. Where states overlap, the later rule wins: a pressed button is also hovered,
    // so pressed has to follow hover. The four numbers after a border image cut off its edges,
    // which keep their shape while the middle stretches. The 16 pixel margins of the scroll bars
    // make room for the arrow buttons, which are placed in that margin and are 16 pixels long
    // themselves.
    return QStringLiteral(
               "QLabel { color: white; }"
               "QRadioButton { color: white; }"
               "QLabel#m_bgLabel { border-image: url(\"%1formular_bg.png\"); }"
               "QHeaderView::section { border-image: url(\"%1header.png\"); color: white; padding: 2px; }"
               "QPushButton { border-image: url(\"%1button_normal.png\") 7 10 7 10; border-width: 3px 4px; color: white; }"
               "QPushButton:hover { border-image: url(\"%1button_hovered.png\") 7 10 7 10; }"
               "QPushButton:pressed { border-image: url(\"%1button_pressed.png\") 7 10 7 10; }"
               "QPushButton:disabled { color: #888888; }"
               "QComboBox, QSpinBox, QDateEdit { color: black; background: white; selection-background-color: #4E7CB1; }"
               "QComboBox::down-arrow { image: url(\"%1dropdown.png\"); }"
               "QComboBox::down-arrow:hover { image: url(\"%1dropdown_hovered.png\"); }"
               "QComboBox::down-arrow:pressed, QComboBox::down-arrow:on { image: url(\"%1dropdown_pressed.png\"); }"
               "QSpinBox::up-button, QDateEdit::up-button { border-image: url(\"%1spinup.png\"); }"
               "QSpinBox::up-button:hover, QDateEdit::up-button:hover { border-image: url(\"%1spinup_hovered.png\"); }"
               "QSpinBox::up-button:pressed, QDateEdit::up-button:pressed { border-image: url(\"%1spinup_pressed.png\"); }"
               "QSpinBox::down-button, QDateEdit::down-button { border-image: url(\"%1spindown.png\"); }"
               "QSpinBox::down-button:hover, QDateEdit::down-button:hover { border-image: url(\"%1spindown_hovered.png\"); }"
               "QSpinBox::down-button:pressed, QDateEdit::down-button:pressed { border-image: url(\"%1spindown_pressed.png\"); }"
               "QRadioButton::indicator { image: url(\"%1radio.png\"); }"
               "QRadioButton::indicator:hover { image: url(\"%1radio_hovered.png\"); }"
               "QRadioButton::indicator:checked { image: url(\"%1radio_pressed.png\"); }"
               // The scroll bars of the table and of the city lists' pop-ups.
               "QScrollBar:vertical { background: rgba(255, 255, 255, 90); width: 16px; margin: 16px 0 16px 0; }"
               "QScrollBar::handle:vertical { border-image: url(\"%1scrollbar.png\"); min-height: 20px; }"
               "QScrollBar::handle:vertical:hover { border-image: url(\"%1scrollbar_hovered.png\"); }"
               "QScrollBar::handle:vertical:pressed { border-image: url(\"%1scrollbar_pressed.png\"); }"
               "QScrollBar::sub-line:vertical { border-image: url(\"%1dropup.png\"); height: 16px;"
               " subcontrol-position: top; subcontrol-origin: margin; }"
               "QScrollBar::sub-line:vertical:hover { border-image: url(\"%1dropup_hovered.png\"); }"
               "QScrollBar::sub-line:vertical:pressed { border-image: url(\"%1dropup_pressed.png\"); }"
               "QScrollBar::add-line:vertical { border-image: url(\"%1dropdown.png\"); height: 16px;"
               " subcontrol-position: bottom; subcontrol-origin: margin; }"
               "QScrollBar::add-line:vertical:hover { border-image: url(\"%1dropdown_hovered.png\"); }"
               "QScrollBar::add-line:vertical:pressed { border-image: url(\"%1dropdown_pressed.png\"); }"
               "QScrollBar:horizontal { background: rgba(255, 255, 255, 90); height: 16px; margin: 0 16px 0 16px; }"
               "QScrollBar::handle:horizontal { border-image: url(\"%1scrollbar_horz_normal.png\"); min-width: 20px; }"
               "QScrollBar::handle:horizontal:hover { border-image: url(\"%1scrollbar_horz_hovered.png\"); }"
               "QScrollBar::handle:horizontal:pressed { border-image: url(\"%1scrollbar_horz_pressed.png\"); }"
               "QScrollBar::sub-line:horizontal { border-image: url(\"%1dropleft.png\"); width: 16px;"
               " subcontrol-position: left; subcontrol-origin: margin; }"
               "QScrollBar::sub-line:horizontal:hover { border-image: url(\"%1dropleft_hovered.png\"); }"
               "QScrollBar::sub-line:horizontal:pressed { border-image: url(\"%1dropleft_pressed.png\"); }"
               "QScrollBar::add-line:horizontal { border-image: url(\"%1dropright.png\"); width: 16px;"
               " subcontrol-position: right; subcontrol-origin: margin; }"
               "QScrollBar::add-line:horizontal:hover { border-image: url(\"%1dropright_hovered.png\"); }"
               "QScrollBar::add-line:horizontal:pressed { border-image: url(\"%1dropright_pressed.png\"); }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
               "QTableWidget { background: rgba(255, 255, 255, 127); gridline-color: rgb(33, 68, 119);"
               " selection-background-color: rgb(33, 68, 119); }")
        .arg(d);
}

} // namespace

// Plain air freight is the general form with its kind and heading filled in; another kind of
// transport passes its own through the second constructor.
LuftfrachtForm::LuftfrachtForm(QWidget *parent)
    : LuftfrachtForm(CharterTicket::Flug,
                     QStringLiteral("Bitte geben Sie Ihre Transportdaten für die Luftfracht ein:"), parent)
{
}

LuftfrachtForm::LuftfrachtForm(int art, const QString &transportText, QWidget *parent)
    : QWidget(parent)
    , m_art(art)
{
    setupUi(this);
    setStyleSheet(styleSheetFor());
    // The six columns match the cell numbers 0 to 5 that updateTable() fills; a column added or
    // moved here has to change there too.
    m_table->setColumnCount(6);
    m_table->setHorizontalHeaderLabels({tr("Ab"), tr("Startort"), tr("An"), tr("Zielort"), tr("Kapazität"), tr("Preis")});
    m_table->verticalHeader()->hide();
    // The price column takes whatever is left: five columns of 96 pixels use 480 of the 610,
    // leaving 130 less the scroll bar.
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Five columns and the stretched price fit the 610 pixels beside the
    // scroll bar, so the table never scrolls sideways.
    m_table->horizontalHeader()->setDefaultSectionSize(96);
    fillCharterStaedte(transportText);
    // There are no offers yet, so this only sets the table to zero rows.
    updateTable();
    // An explicitly hidden child does not appear along with its parent; it stays hidden until it
    // is shown itself.
    hide();
    // Nothing is selected yet. From here on a selection turns the button on, while a calculation
    // or a booking turns it off.
    m_buchenButton->setEnabled(false);
    // The lower limit of 1 means an empty transport cannot be requested.
    m_mengeSpinBox->setRange(1, 99);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &LuftfrachtForm::onItemSelectionChanged);
    connect(m_berechnenButton, &QPushButton::clicked, this, &LuftfrachtForm::onBerechnenButtonClicked);
    connect(m_buchenButton, &QPushButton::clicked, this, &LuftfrachtForm::onBuchenButtonClicked);
}

void LuftfrachtForm::fillCharterStaedte(const QString &transportText)
{
    // Without a running game the date field keeps the date it has from the layout.
    if (game)
        m_datumDateEdit->setDate(game->datum);
    // For rail the keys of all cities are written to the debug log; the lists below do not depend
    // on it.
    if (m_art == CharterTicket::Bahn)
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            DebugLog::line(QStringLiteral("City Id: ") + QString::number(it.key()));
    // Start and destination cities depend on the kind of transport and are fetched separately, so
    // the two lists may differ. The goods are the same for all kinds.
    fill(m_vonComboBox, Charterboerse::staedteVon(m_art));
    fill(m_nachComboBox, Charterboerse::staedteNach(m_art));
    fill(m_wareComboBox, Charterboerse::waren());
    m_transportLabel->setText(transportText);
}

void LuftfrachtForm::updateTable()
{
    m_table->clearContents();
    // With sorting on, a row could move as soon as its first cell is set, and the remaining cells
    // would land in another ticket's row. Rows therefore stay in the order of m_angebote.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(m_angebote.size());
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm");
    for (int i = 0; i < m_angebote.size(); ++i) {
        const CharterTicket &t = m_angebote.at(i);
        auto *ab = new QTableWidgetItem(t.abfahrt.toString(format));
        // The ticket's index in m_angebote, stored in the first column only; booking reads it from
        // there, whichever cell of the row was clicked.
        ab->setData(Qt::UserRole, i);
        m_table->setItem(i, 0, ab);
        // An id missing from the city table gives a default entry, so the lookup does not fail.
        m_table->setItem(i, 1, new QTableWidgetItem(Datenbank::stadt.value(t.von).name));
        m_table->setItem(i, 2, new QTableWidgetItem(t.ankunft.toString(format)));
        m_table->setItem(i, 3, new QTableWidgetItem(Datenbank::stadt.value(t.nach).name));
        m_table->setItem(i, 4, new QTableWidgetItem(QString::number(t.menge)));
        m_table->setItem(i, 5, new QTableWidgetItem(GermanLocale::money(t.preis)));
    }
}

void LuftfrachtForm::onItemSelectionChanged()
{
    // Also runs when the selection is lost, so the button goes off again without a selected row.
    m_buchenButton->setEnabled(!m_table->selectedItems().isEmpty());
}

void LuftfrachtForm::onBerechnenButtonClicked()
{
    // Handed over by pointer for the reason. It starts empty, so if nothing is written to it the
    // label loses its previous message.
    QString warum;
    m_angebote = Charterboerse::angebote(m_art, m_vonComboBox->currentData().toInt(),
                                         m_nachComboBox->currentData().toInt(), m_datumDateEdit->date(),
                                         m_mengeSpinBox->value(), m_stromJaRadioButton->isChecked(), &warum);
    // The goods play no part in finding the offers and are entered in the tickets afterwards. What
    // counts is the choice at the time of calculating: changing the box later does not affect
    // tickets already listed.
    const int ware = m_wareComboBox->currentData().toInt();
    for (CharterTicket &t : m_angebote)
        t.ware = ware;
    m_hinweisLabel->setText(warum);
    // Only after m_angebote has been replaced, because the indices stored in the rows must refer
    // to the new tickets.
    updateTable();
    // Comes last, so that a selection change during the refill cannot leave the button on; the
    // player has to pick one of the new rows first.
    m_buchenButton->setEnabled(false);
}

void LuftfrachtForm::onBuchenButtonClicked()
{
    const int row = m_table->currentRow();
    // currentRow() is -1 without a current cell, and item() is null for a cell never filled; both
    // end the booking here.
    QTableWidgetItem *item = row >= 0 ? m_table->item(row, 0) : nullptr;
    if (!item)
        return;
    const int i = item->data(Qt::UserRole).toInt();
    // Checked before at(), which requires a valid index: with three tickets only 0, 1 and 2 pass.
    if (i < 0 || i >= m_angebote.size())
        return;
    QString warum;
    Charterboerse::buchen(m_angebote.at(i), &warum);
    m_hinweisLabel->setText(warum);
    // Off whatever the outcome, so a second click does not book the same ticket again. The row
    // stays selected, and the button comes back only when the selection changes.
    m_buchenButton->setEnabled(false);
}
