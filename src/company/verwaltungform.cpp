/*
 * Shows the company data held in Game on several tabs and writes the player's changes back.
 * updateAnzeige copies the state into the widgets; typed values return through the OK slot of
 * their section, whose button is enabled by a change and disabled again once the values are
 * stored. New branch, branch upgrade and legal form each use a pop-up that locks the tabs while it
 * is open, so every way of closing it has to unlock them. The branch and customer tables are
 * rebuilt from the registries at each refresh.
 */
#include "company/verwaltungform.h"

#include "company/companyresources.h"
#include "company/filialenneuform.h"
#include "company/filialenupgradeform.h"
#include "company/verwaltung.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "core/guihelpers.h"
#include "core/privatkostenart.h"
#include "core/settings.h"
#include "dispatch/yesnomessagebox.h"
#include "finance/pieview.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/officeresources.h"
#include "routing/mapcutscenes.h"
#include "routing/mapform.h"

#include <QHeaderView>
#include <QIcon>
#include <QRegExpValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Every prefix of an amount as money is shown: "1,00" can be typed (with two
// digits required before the comma the field dropped it, leaving "100").
const QString GeldMuster = QStringLiteral("[1-9][0-9]{0,6},[0-9]{2}");

// Diagrammfarbe: the sixteen chart colours.
const QColor Diagrammfarbe[16] = {{0, 110, 190},  {0, 90, 140},    {191, 228, 255}, {128, 201, 255},
                                  {64, 255, 64},  {45, 179, 45},   {191, 255, 64},  {134, 179, 45},
                                  {255, 128, 0},  {190, 100, 0},   {255, 223, 191}, {255, 192, 128},
                                  {230, 230, 120}, {179, 174, 0},  {255, 254, 191}, {255, 255, 128}};

struct Wertung
{
    QString text;
    QColor farbe;
};

// Each limit belongs to the band above it: 39 is "schlecht", 40 "neutral", 60 "gut". Values under
// 0 or over 100 fall into the outer bands.
Wertung zahlungsmoral(int v)
{
    if (v < 10)
        return {QStringLiteral("sehr schlecht"), Qt::red};
    if (v < 40)
        return {QStringLiteral("schlecht"), Qt::red};
    if (v < 60)
        return {QStringLiteral("neutral"), Qt::black};
    if (v < 80)
        return {QStringLiteral("gut"), Qt::green};
    return {QStringLiteral("sehr gut"), Qt::green};
}

// Uses the same limits as zahlungsmoral, with other words.
Wertung zufriedenheit(int v)
{
    if (v < 10)
        return {QStringLiteral("verärgert"), Qt::red};
    if (v < 40)
        return {QStringLiteral("unzufrieden"), Qt::red};
    if (v < 60)
        return {QStringLiteral("neutral"), Qt::black};
    if (v < 80)
        return {QStringLiteral("zufrieden"), Qt::green};
    return {QStringLiteral("sehr zufrieden"), Qt::green};
}

// "%09d,%02d EUR" with the leading zeros blanked, the digit before the comma kept.
QString kostenText(int cent)
{
    // The whole euros fill nine places, and the loop stops before the ninth so that a zero amount
    // keeps one digit: 12345 gives six blanks and "123,45 EUR", 5 gives eight blanks and "0,05
    // EUR". qAbs keeps a second minus sign out of the cents.
    QString s = QString::asprintf("%09d,%02d EUR", cent / 100, qAbs(cent % 100));
    for (int i = 0; i < 8 && s.at(i) == QLatin1Char('0'); ++i)
        s[i] = QLatin1Char(' ');
    return s;
}

qint64 spinCent(const QDoubleSpinBox *box)
{
    // Rounds because the product can fall just short of the whole cent: 0.29 * 100.0 is slightly
    // under 29, and plain truncation would store 28.
    return qint64(std::llround(box->value() * 100.0));
}

// Text cells: the tables sort by their texts, numbers too.
QTableWidgetItem *zelle(const QString &text)
{
    // The item belongs to no one until setItem hands it to a table, which then deletes it.
    auto *it = new QTableWidgetItem(text);
    it->setTextAlignment(Qt::AlignCenter);
    it->setForeground(Qt::black);
    return it;
}

} // namespace

VerwaltungForm::VerwaltungForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    CompanyResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Verwaltung"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_verwaltung_small.png")));
    Game *g = Game::instance();

    const int flags = DesktopWindowFlags::Movable | DesktopWindowFlags::Closable;
    // Both pop-ups are built once and kept hidden; the click slots only refresh, centre and show
    // them.
    neuForm = new FilialenNeuForm(this);
    neuWindow = new DesktopWindow(this, neuForm, flags);
    neuWindow->resize(400, 350);
    neuWindow->hide();
    upgradeForm = new FilialenUpgradeForm(this);
    upgradeWindow = new DesktopWindow(this, upgradeForm, flags);
    upgradeWindow->resize(400, 350);
    upgradeWindow->hide();

    // Nothing is selected or edited yet, so the buttons that need a branch or a change start
    // disabled.
    m_filialeUpgradeButton->setEnabled(false);
    m_filialeDeleteButton->setEnabled(false);
    m_filialeAnzeigenButton->setEnabled(false);
    m_filialeKarteButton->setEnabled(false);
    m_buchhalterOkButton->setEnabled(false);
    m_disponentOkButton->setEnabled(false);

    if (g) {
        // The range has to be set before the value, because a spin box cuts a value to the range
        // it has at that moment. The game holds cents, the boxes show euros.
        m_kostenKilometerDoubleSpinBox->setRange(g->minKostenKilometer() / 100.0, g->maxKostenKilometer() / 100.0);
        m_kostenKilometerDoubleSpinBox->setValue(g->rechnungswesen.fahrtkosten / 100.0);
        m_kostenKranDoubleSpinBox->setValue(g->rechnungswesen.kostenKran / 100.0);
        m_kostenStaplerDoubleSpinBox->setValue(g->rechnungswesen.kostenStapler / 100.0);
    }
    // The boxes were filled before valueChanged is connected further down, so filling them does
    // not enable this button.
    m_kostenOkButton->setEnabled(false);

    // Allows 1,00 to 9999999,99 when complete. The validator also lets unfinished input such as
    // "50," stand, so the slots reading these fields must cope with partial amounts. Text set by
    // the program is not held back by it, which lets updateAnzeige show "0,00".
    const QRegExp geld(GeldMuster);
    m_gehaltNeuLineEdit->setValidator(new QRegExpValidator(geld, m_gehaltNeuLineEdit));
    m_maxMonatLineEdit->setValidator(new QRegExpValidator(geld, m_maxMonatLineEdit));
    m_maxRechnungLineEdit->setValidator(new QRegExpValidator(geld, m_maxRechnungLineEdit));
    // A complete entry has two or three digits, 10 to 999.
    const QRegExp prozent(QStringLiteral("[1-9][0-9]{1,2}"));
    m_minGewinnLineEdit->setValidator(new QRegExpValidator(prozent, m_minGewinnLineEdit));
    m_maxGewinnLineEdit->setValidator(new QRegExpValidator(prozent, m_maxGewinnLineEdit));
    if (g)
        m_gehaltAltLineEdit->setText(Verwaltung::centText(g->eigenesGehalt));

    rechtsformBox = new YesNoMessageBox(this);
    rechtsformBox->setWindowTitle(QStringLiteral("Rechtsform ändern"));
    rechtsformWindow = new DesktopWindow(this, rechtsformBox, flags);
    rechtsformWindow->resize(350, 210);
    rechtsformWindow->hide();

    // updateLaufendeKosten replaces the rows later, but the two columns stay: name and colour in
    // the first, amount in the second.
    pieModel = new QStandardItemModel(6, 2, this);
    pieModel->setHeaderData(0, Qt::Horizontal, QStringLiteral("Posten"));
    pieModel->setHeaderData(1, Qt::Horizontal, QStringLiteral("Betrag"));
    pieView = new PieView(m_pieviewContainer);
    pieView->setStyleSheet(QStringLiteral("background-color: transparent;"));
    pieView->setFrameShape(QFrame::NoFrame);
    pieView->setModel(pieModel);
    auto *pieLayout = new QVBoxLayout(m_pieviewContainer);
    pieLayout->setContentsMargins(5, 5, 5, 5);
    pieLayout->setSpacing(0);
    pieLayout->addWidget(pieView);

    connect(m_rechtsformOkButton, &QPushButton::clicked, this, &VerwaltungForm::onRechtsformOkClicked);
    connect(rechtsformBox->m_okButton, &QPushButton::clicked, this, &VerwaltungForm::onRechtsformConfirmYesClicked);
    connect(rechtsformBox->m_cancelButton, &QPushButton::clicked, this, &VerwaltungForm::onRechtsformConfirmNoClicked);
    // The close button of the window counts as "no". Without this connection the window could go
    // away with the tabs still locked.
    connect(rechtsformWindow, &DesktopWindow::closeButtonClicked, this, &VerwaltungForm::onRechtsformConfirmNoClicked);
    connect(m_rechnungCheckBox, &QCheckBox::stateChanged, this, &VerwaltungForm::onRechnungCheckboxChanged);
    connect(m_maxMonatLineEdit, &QLineEdit::textChanged, this, &VerwaltungForm::onBuchhalterTextChanged);
    connect(m_maxRechnungLineEdit, &QLineEdit::textChanged, this, &VerwaltungForm::onBuchhalterTextChanged);
    connect(m_buchhalterOkButton, &QPushButton::clicked, this, &VerwaltungForm::onBuchhalterOkClicked);
    connect(m_minGewinnLineEdit, &QLineEdit::textChanged, this, &VerwaltungForm::onDisponentTextChanged);
    connect(m_maxGewinnLineEdit, &QLineEdit::textChanged, this, &VerwaltungForm::onDisponentTextChanged);
    connect(m_disponentOkButton, &QPushButton::clicked, this, &VerwaltungForm::onDisponentenOkClicked);
    // valueChanged is overloaded for double and QString, so the wanted version has to be named.
    for (QDoubleSpinBox *box : {m_kostenKilometerDoubleSpinBox, m_kostenKranDoubleSpinBox, m_kostenStaplerDoubleSpinBox})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &VerwaltungForm::onKostenValueChanged);
    connect(m_kostenOkButton, &QPushButton::clicked, this, &VerwaltungForm::onKostenOkClicked);
    connect(m_verwaltungTab, &QTabWidget::currentChanged, this, &VerwaltungForm::onTabChanged);
    connect(m_standortOkButton, &QPushButton::clicked, this, &VerwaltungForm::onStandortOkButtonClicked);
    connect(m_standortCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VerwaltungForm::onStandortComboChanged);
    connect(m_filialenTable, &QTableWidget::itemSelectionChanged, this, &VerwaltungForm::onFilialenSelectionChanged);
    connect(m_filialeNeuButton, &QPushButton::clicked, this, &VerwaltungForm::onFilialeNeuClicked);
    connect(m_filialeUpgradeButton, &QPushButton::clicked, this, &VerwaltungForm::onFilialeUpgradeClicked);
    connect(m_filialeDeleteButton, &QPushButton::clicked, this, &VerwaltungForm::onFilialeDeleteClicked);
    connect(m_filialeAnzeigenButton, &QPushButton::clicked, this, &VerwaltungForm::onFilialeAnzeigenClicked);
    connect(m_filialeKarteButton, &QPushButton::clicked, this, &VerwaltungForm::onFilialeKarteClicked);
    connect(neuForm->m_okButton, &QPushButton::clicked, this, &VerwaltungForm::onNeuOkClicked);
    connect(neuForm->m_cancelButton, &QPushButton::clicked, this, &VerwaltungForm::onNeuCancelClicked);
    connect(neuWindow, &DesktopWindow::closeButtonClicked, this, &VerwaltungForm::onNeuCancelClicked);
    connect(upgradeForm->m_okButton, &QPushButton::clicked, this, &VerwaltungForm::onUpgradeOkClicked);
    connect(upgradeForm->m_cancelButton, &QPushButton::clicked, this, &VerwaltungForm::onUpgradeCancelClicked);
    connect(upgradeWindow, &DesktopWindow::closeButtonClicked, this, &VerwaltungForm::onUpgradeCancelClicked);
    connect(m_gehaltNeuLineEdit, &QLineEdit::textChanged, this, &VerwaltungForm::onGehaltChanged);
    connect(m_gehaltOkButton, &QPushButton::clicked, this, &VerwaltungForm::onGehaltOkClicked);
    // The trophy check hangs on the game clock and so runs whether or not the window is open.
    if (g)
        connect(g, &Game::signalHourChanged, this, &VerwaltungForm::onKundenTrophaee);
}

void VerwaltungForm::updateAnzeige()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // Blocks valueChanged while the stored prices are loaded; otherwise onKostenValueChanged would
    // take them for input by the player.
    for (QDoubleSpinBox *box : {m_kostenKilometerDoubleSpinBox, m_kostenKranDoubleSpinBox, m_kostenStaplerDoubleSpinBox})
        box->blockSignals(true);
    m_kostenKilometerDoubleSpinBox->setValue(g->rechnungswesen.fahrtkosten / 100.0);
    m_kostenKranDoubleSpinBox->setValue(g->rechnungswesen.kostenKran / 100.0);
    m_kostenStaplerDoubleSpinBox->setValue(g->rechnungswesen.kostenStapler / 100.0);
    for (QDoubleSpinBox *box : {m_kostenKilometerDoubleSpinBox, m_kostenKranDoubleSpinBox, m_kostenStaplerDoubleSpinBox})
        box->blockSignals(false);
    m_minGewinnLineEdit->setText(QString::number(g->personal.minGewinn));
    m_maxGewinnLineEdit->setText(QString::number(g->personal.maxGewinn));
    m_buchhalterOkButton->setEnabled(false);
    // Has to follow the two setText calls for the profit span: their signals are not blocked, and
    // a changed text enables this button through onDisponentTextChanged.
    m_disponentOkButton->setEnabled(false);
    m_kostenOkButton->setEnabled(false);
    // The value -2 in maxRechnung stands for the ticked box. The limits have no meaning then, so
    // both fields are emptied and locked.
    if (g->personal.maxRechnung == -2) {
        m_rechnungCheckBox->setChecked(true);
        m_maxMonatLineEdit->clear();
        m_maxRechnungLineEdit->clear();
        m_maxMonatLineEdit->setEnabled(false);
        m_maxRechnungLineEdit->setEnabled(false);
    } else {
        m_rechnungCheckBox->setChecked(false);
        // A limit of -1, meaning none, appears as "0,00" because centText shows negative amounts
        // as zero.
        m_maxMonatLineEdit->setText(Verwaltung::centText(g->personal.maxMonat));
        m_maxRechnungLineEdit->setText(Verwaltung::centText(g->personal.maxRechnung));
        m_maxMonatLineEdit->setEnabled(true);
        m_maxRechnungLineEdit->setEnabled(true);
    }
    updateRechtsform();
    updateStandort();
    updateFilialenTabelle();
    updateKundenTabelle();
    updateLaufendeKosten();
    updateGesamtkosten();
}

void VerwaltungForm::updateRechtsform()
{
    // Hidden before the test for a game, so that no old warning stays visible when there is none.
    m_rechtsformWarningLabel->hide();
    Game *g = Game::instance();
    if (!g)
        return;
    m_rechtsformLineEdit->setText(Verwaltung::rechtsformName(g->rechtsform));
    m_rechtsformNeuLineEdit->setText(Verwaltung::naechsteRechtsform(g->rechtsform));
    const bool moeglich = Verwaltung::wechselMoeglich(*g);
    m_rechtsformOkButton->setEnabled(moeglich);
    // The warning is for a balance that is too low. For an AG the fee is 0, so the button is
    // disabled without a warning.
    m_rechtsformWarningLabel->setVisible(!moeglich && Verwaltung::wechselGebuehr(g->rechtsform) > 0);
}

void VerwaltungForm::onRechtsformOkClicked()
{
    Game *g = Game::instance();
    // Locked until the question is answered, so the rest of the page cannot be used meanwhile. The
    // yes slot and the no slot both unlock it.
    m_verwaltungTab->setEnabled(false);
    rechtsformBox->m_textLabel->setText(g ? Verwaltung::wechselFrage(g->rechtsform) : QString());
    centerWidget(rechtsformWindow, this);
    rechtsformWindow->show();
    rechtsformWindow->raise();
}

void VerwaltungForm::onRechtsformConfirmNoClicked()
{
    rechtsformWindow->hide();
    m_verwaltungTab->setEnabled(true);
}

void VerwaltungForm::onRechtsformConfirmYesClicked()
{
    rechtsformWindow->hide();
    m_verwaltungTab->setEnabled(true);
    // The question is closed and the tabs unlocked before the change, whose refresh then decides
    // anew whether the button for the next step is enabled.
    changeLegalForm();
}

void VerwaltungForm::changeLegalForm()
{
    if (Game *g = Game::instance())
        Verwaltung::wechsleRechtsform(*g);
    // Runs after a refused change as well, so fields and button always show the form the company
    // really has.
    updateRechtsform();
}

void VerwaltungForm::onRechnungCheckboxChanged(int state)
{
    m_maxMonatLineEdit->setEnabled(state == Qt::Unchecked);
    m_maxRechnungLineEdit->setEnabled(state == Qt::Unchecked);
    m_buchhalterOkButton->setEnabled(true);
}

void VerwaltungForm::onBuchhalterTextChanged(const QString &)
{
    m_buchhalterOkButton->setEnabled(true);
}

// The fields as far as they read: a limit begun ("5", "50,") counts as typed;
// an empty, zero or unreadable one is none (-1).
void VerwaltungForm::onBuchhalterOkClicked()
{
    if (Game *g = Game::instance())
        g->personal.setBuchhalterLimits(m_rechnungCheckBox->isChecked(),
                                        Verwaltung::centGelesen(m_maxMonatLineEdit->text()),
                                        Verwaltung::centGelesen(m_maxRechnungLineEdit->text()));
    m_buchhalterOkButton->setEnabled(false);
}

void VerwaltungForm::onDisponentTextChanged(const QString &)
{
    m_disponentOkButton->setEnabled(true);
}

void VerwaltungForm::onDisponentenOkClicked()
{
    // toInt gives 0 for an empty field. The validator lets a single digit stand, so a value below
    // 10 can arrive here too.
    if (Game *g = Game::instance())
        g->personal.setGewinnSpanne(m_minGewinnLineEdit->text().toInt(), m_maxGewinnLineEdit->text().toInt());
    m_disponentOkButton->setEnabled(false);
}

void VerwaltungForm::onKostenValueChanged(double)
{
    m_kostenOkButton->setEnabled(true);
}

void VerwaltungForm::onKostenOkClicked()
{
    // The prices go straight into the accounting fields. The kilometre price needs no test here,
    // since its box cannot leave the range set in the constructor.
    if (Game *g = Game::instance()) {
        g->rechnungswesen.fahrtkosten = int(spinCent(m_kostenKilometerDoubleSpinBox));
        g->rechnungswesen.kostenKran = int(spinCent(m_kostenKranDoubleSpinBox));
        g->rechnungswesen.kostenStapler = int(spinCent(m_kostenStaplerDoubleSpinBox));
    }
    m_kostenOkButton->setEnabled(false);
}

void VerwaltungForm::onTabChanged(int index)
{
    // Tab 1 holds the branches, tab 3 the private costs. The costs are read again whenever their
    // tab is opened, so changes made elsewhere in the meantime appear.
    if (index == 1)
        m_filialeAnzeigenButton->setEnabled(Settings::instance()->ShowScenes);    // acts only on a selection
    else if (index == 3) {
        updateLaufendeKosten();
        updateGesamtkosten();
    }
}

// ---------------------------------------------------------------- branches

int VerwaltungForm::gewaehlteFiliale() const
{
    // Returns the id of the selected branch, or -1 if none is selected. If several rows are
    // selected, the top row of the first range counts.
    if (m_filialenTable->rowCount() == 0)
        return -1;
    const QList<QTableWidgetSelectionRange> r = m_filialenTable->selectedRanges();
    if (r.isEmpty())
        return -1;
    // The id is stored in the first cell of the row. The row number would not do, because sorting
    // moves the rows while the registry keeps its order.
    const QTableWidgetItem *it = m_filialenTable->item(r.first().topRow(), 0);
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

void VerwaltungForm::updateFilialenTabelle()
{
    QHeaderView *header = m_filialenTable->horizontalHeader();
    // The player's sort column and direction are remembered here and applied again once the table
    // is filled.
    const int spalte = header->sortIndicatorSection();
    const Qt::SortOrder ordnung = header->sortIndicatorOrder();
    m_filialenTable->clearContents();
    // Sorting must be off while rows are filled. Otherwise setting a cell in the sort column could
    // move the row at once, and the remaining cells for zeile would land in another branch's row.
    m_filialenTable->setSortingEnabled(false);
    m_filialenTable->setRowCount(0);
    int zeile = 0;
    if (Game *g = Game::instance())
        for (const Filiale &f : qAsConst(g->filialen.filialen)) {
            const StadtInfo stadt = Datenbank::stadt.value(f.stadt);
            // The order matches the table: entry c goes to column c + 2, so klasse is in column 2
            // and buchhalter in column 8.
            const int zahlen[7] = {f.klasse, f.kapazitaet, f.fahrzeuge, f.fahrer, f.disponenten, f.mechaniker, f.buchhalter};
            m_filialenTable->insertRow(zeile);
            QTableWidgetItem *erste = zelle(Datenbank::land.value(stadt.land));
            // Read back by gewaehlteFiliale; without it no button could tell which branch is
            // meant.
            erste->setData(Qt::UserRole, f.id);
            m_filialenTable->setItem(zeile, 0, erste);
            m_filialenTable->setItem(zeile, 1, zelle(stadt.name));
            for (int c = 0; c < 7; ++c)
                m_filialenTable->setItem(zeile, c + 2, zelle(QString::number(zahlen[c])));
            ++zeile;
        }
    m_filialenTable->setRowCount(zeile);
    m_filialenTable->setSortingEnabled(true);
    m_filialenTable->sortByColumn(spalte, ordnung);
    // The rebuild has dropped the selection. The direct call brings the buttons in line whether or
    // not the table signalled it.
    onFilialenSelectionChanged();
}

void VerwaltungForm::updateStandort()
{
    Game *g = Game::instance();
    m_standortCombo->clear();
    // Must come before the loop: the first item added to the empty box becomes current and signals
    // onStandortComboChanged, which stores its id here. A reset after the loop would lose that
    // choice.
    standortFilialeId = -1;
    if (!g)
        return;
    // Only branches in country 1 are offered as head office. Each entry carries the branch id as
    // its data, so the position in the box does not matter.
    for (const Filiale &f : qAsConst(g->filialen.filialen))
        if (Datenbank::stadt.value(f.stadt).land == 1)
            m_standortCombo->addItem(Datenbank::stadt.value(f.stadt).name, f.id);
    m_standortLineEdit->setText(
        Datenbank::stadt.value(g->filialen.filialen.value(g->filialen.hauptfilialeId).stadt).name);
}

void VerwaltungForm::onStandortComboChanged(int index)
{
    // Clearing the box reports index -1, for which itemData is invalid; the id then becomes -1 as
    // well.
    const QVariant v = m_standortCombo->itemData(index);
    standortFilialeId = v.isValid() ? v.toInt() : -1;
}

void VerwaltungForm::onStandortOkButtonClicked()
{
    Game *g = Game::instance();
    // If the registry refuses the branch, the displayed head office stays as it is.
    if (!g || !g->filialen.setHauptfiliale(standortFilialeId))
        return;
    m_standortLineEdit->setText(
        Datenbank::stadt.value(g->filialen.filialen.value(g->filialen.hauptfilialeId).stadt).name);
}

void VerwaltungForm::onFilialenSelectionChanged()
{
    const bool gewaehlt = gewaehlteFiliale() != -1;
    m_filialeUpgradeButton->setEnabled(gewaehlt);
    m_filialeDeleteButton->setEnabled(gewaehlt);
    m_filialeKarteButton->setEnabled(gewaehlt);
    // The scene button needs a selection and the setting, the other three only the selection.
    m_filialeAnzeigenButton->setEnabled(gewaehlt && Settings::instance()->ShowScenes);
}

void VerwaltungForm::onFilialeNeuClicked()
{
    // Unlocked again by OK, cancel or the window's close button, the last two through the same
    // slot.
    m_verwaltungTab->setEnabled(false);
    centerWidget(neuWindow, this);
    neuForm->updateAnzeige();
    neuWindow->show();
    neuWindow->raise();
}

void VerwaltungForm::onNeuOkClicked()
{
    Game *g = Game::instance();
    // Is -1 when no city is chosen; the pop-up then closes without adding a branch.
    const int stadt = neuForm->stadtId();
    // Only a city still free: the list may be older than the registry.
    if (g && stadt != -1 && g->filialen.freieStaedte().contains(stadt))
        g->filialen.addFiliale(stadt, neuForm->klasse, neuForm->stufe);
    updateFilialenTabelle();
    neuWindow->hide();
    m_verwaltungTab->setEnabled(true);
    // A new branch can be a candidate for the head office, so the choice in the box is rebuilt
    // too.
    updateStandort();
}

void VerwaltungForm::onNeuCancelClicked()
{
    neuWindow->hide();
    m_verwaltungTab->setEnabled(true);
}

void VerwaltungForm::onFilialeUpgradeClicked()
{
    // Without a selected branch there is nothing to upgrade, and the tabs must not be locked for
    // it.
    if (gewaehlteFiliale() == -1)
        return;
    m_verwaltungTab->setEnabled(false);
    centerWidget(upgradeWindow, this);
    upgradeForm->updateAnzeige();
    upgradeWindow->show();
    upgradeWindow->raise();
}

void VerwaltungForm::onUpgradeOkClicked()
{
    // Has to be read before the table is rebuilt, since the rebuild drops the selection. With the
    // tabs locked, the player cannot pick another row while the pop-up is open.
    const int id = gewaehlteFiliale();
    Game *g = Game::instance();
    if (g && id != -1)
        g->filialen.upgradeFiliale(id, upgradeForm->klasse, upgradeForm->stufe);
    updateFilialenTabelle();
    upgradeWindow->hide();
    m_verwaltungTab->setEnabled(true);
}

void VerwaltungForm::onUpgradeCancelClicked()
{
    upgradeWindow->hide();
    m_verwaltungTab->setEnabled(true);
}

void VerwaltungForm::onFilialeDeleteClicked()
{
    const int id = gewaehlteFiliale();
    Game *g = Game::instance();
    if (!g || id == -1)
        return;
    QString grund;
    // A refusal is reported only if it comes with a reason and there is a host to show it.
    if (!g->filialen.aufgeben(id, &grund) && !grund.isEmpty() && g->host)
        g->host->showInfo(QStringLiteral("Filiale kann nicht aufgegeben werden!"), grund, QString());
    // Both views are rebuilt after a refusal too. The head office box must not go on offering a
    // branch that is gone.
    updateStandort();
    updateFilialenTabelle();
}

void VerwaltungForm::onFilialeAnzeigenClicked()
{
    const int id = gewaehlteFiliale();
    // Both conditions are tested again because onTabChanged enables the button by the setting
    // alone, even with no row selected.
    if (id != -1 && Settings::instance()->ShowScenes)
        MapCutScenes::playBranch(id);
}

void VerwaltungForm::onFilialeKarteClicked()
{
    const int id = gewaehlteFiliale();
    if (id == -1)
        return;
    // The administration page lives in the office computer's page stack.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *desktop = qobject_cast<DesktopFrame *>(w)) {
            // Walks up the parents to the enclosing desktop, centres its map and only then shows
            // the page. If no parent is a DesktopFrame, the click has no effect.
            desktop->mapForm->centerOnFiliale(id);
            desktop->showKartePage();
            return;
        }
}

// ---------------------------------------------------------------- customers and private costs

void VerwaltungForm::updateKundenTabelle()
{
    QHeaderView *header = m_kundenTable->horizontalHeader();
    const int spalte = header->sortIndicatorSection();
    const Qt::SortOrder ordnung = header->sortIndicatorOrder();
    m_kundenTable->clearContents();
    // Off for the same reason as in updateFilialenTabelle: a row that moved while being filled
    // would mix the data of two customers.
    m_kundenTable->setSortingEnabled(false);
    m_kundenTable->setRowCount(0);
    int zeile = 0;
    if (Game *g = Game::instance())
        for (const Kunde &k : qAsConst(g->kunden.kunden)) {
            // zeile grows only for regular customers, so the ones skipped leave no empty rows. The
            // test uses the game date, so a customer disappears from the list once the last order
            // is too old.
            if (!Verwaltung::istStammkunde(k, g->datum))
                continue;
            const StadtInfo stadt = Datenbank::stadt.value(k.stadt);
            const Wertung moral = zahlungsmoral(k.zahlungsmoral);
            const Wertung zufrieden = zufriedenheit(k.zufriedenheit);
            m_kundenTable->insertRow(zeile);
            m_kundenTable->setItem(zeile, 0, new QTableWidgetItem(Datenbank::firma.value(k.firma).name + QLatin1Char(' ')
                                                                  + Datenbank::gewerbetyp.value(k.gewerbetyp).name
                                                                  + QLatin1Char(' ')
                                                                  + Datenbank::rechtsform.value(k.rechtsform).name));
            m_kundenTable->setItem(zeile, 1, new QTableWidgetItem(Datenbank::land.value(stadt.land)));
            m_kundenTable->setItem(zeile, 2, new QTableWidgetItem(stadt.name));
            // Column 3 is filled with an empty cell, so payment morale and satisfaction stand in
            // columns 4 and 5.
            m_kundenTable->setItem(zeile, 3, new QTableWidgetItem(QString()));
            auto *m = new QTableWidgetItem(moral.text);
            m->setForeground(moral.farbe);
            m_kundenTable->setItem(zeile, 4, m);
            auto *z = new QTableWidgetItem(zufrieden.text);
            z->setForeground(zufrieden.farbe);
            m_kundenTable->setItem(zeile, 5, z);
            ++zeile;
        }
    m_kundenTable->setRowCount(zeile);
    m_kundenTable->setSortingEnabled(true);
    m_kundenTable->sortByColumn(spalte, ordnung);
    // With no rows the columns keep their present width.
    if (zeile > 0)
        m_kundenTable->resizeColumnsToContents();
}

void VerwaltungForm::onKundenTrophaee()
{
    Game *g = Game::instance();
    // Counts by the same rule as the customer table, so the trophy is due when that table would
    // list ten rows. Once that is so, the grant is repeated at each hour change.
    if (g && Verwaltung::anzahlStammkunden(*g) >= 10)
        g->praemien.grantLkwPraemie(11);
}

void VerwaltungForm::updateLaufendeKosten()
{
    Game *g = Game::instance();
    m_kostenTable->clearContents();
    m_kostenTable->setRowCount(Privatkostenart::Count);
    // Only the rows go. The loop inserts one for each cost category, so table and chart always
    // have the same number of entries in the same order.
    pieModel->removeRows(0, pieModel->rowCount());
    for (int i = 0; i < Privatkostenart::Count; ++i) {
        // value() gives 0 for a category the list does not contain.
        const int betrag = g ? g->rechnungswesen.privatkosten.value(i) : 0;
        auto *name = new QTableWidgetItem(Privatkostenart::text(i));
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_kostenTable->setItem(i, 0, name);
        auto *wert = new QTableWidgetItem(kostenText(betrag));
        wert->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_kostenTable->setItem(i, 1, wert);
        pieModel->insertRow(i);
        pieModel->setData(pieModel->index(i, 0), Privatkostenart::text(i), Qt::EditRole);
        pieModel->setData(pieModel->index(i, 1), betrag, Qt::EditRole);
        // Steps of 3 spread neighbouring slices over the palette: categories 0 to 5 take colours
        // 0, 3, 6, 9, 12 and 15, category 6 takes 18 % 16 = 2. Since 3 and 16 share no divisor, a
        // colour returns only after sixteen categories.
        pieModel->setData(pieModel->index(i, 0), Diagrammfarbe[(3 * i) % 16], Qt::DecorationRole);
    }
    m_kostenTable->resizeColumnsToContents();
}

// The total is asked from the accounting and not added up from the table rows.
void VerwaltungForm::updateGesamtkosten()
{
    if (Game *g = Game::instance())
        m_kostenLineEdit->setText(Verwaltung::centText(g->rechnungswesen.getPrivatkosten()));
}

void VerwaltungForm::onGehaltChanged(QString gehaltNeu)
{
    // Previews the insurance while the player types and stores nothing: "2500" is 250000 cents,
    // the insurance 2500 * 12 = 30000, shown as "300,00 EUR".
    m_kvLabel->setText(Verwaltung::centText(Verwaltung::krankenversicherung(Verwaltung::gehaltAusFeld(gehaltNeu)))
                       + QStringLiteral(" EUR"));
}

void VerwaltungForm::onGehaltOkClicked()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // Also rewrites the insurance in the private costs, which is why the cost table and the total
    // are refreshed below. An empty field reads as 0.
    Verwaltung::setzeEigenesGehalt(*g, Verwaltung::gehaltAusFeld(m_gehaltNeuLineEdit->text()));
    // Shows the value the game has stored, not the typed text.
    m_gehaltAltLineEdit->setText(Verwaltung::centText(g->eigenesGehalt));
    // Clearing a filled field signals onGehaltChanged, which sets the insurance preview back to
    // "0,00 EUR".
    m_gehaltNeuLineEdit->clear();
    updateLaufendeKosten();
    updateGesamtkosten();
}

void VerwaltungForm::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The pop-ups are centred on this frame, so their position is worked out again when its size
    // changes.
    centerWidget(neuWindow, this);
    centerWidget(upgradeWindow, this);
}
