/*
 * Wires the tray's list page to its owning AblageFrame, which does the showing, the deleting and
 * the table updates. Data flows one way: the radio buttons decide which filter entries the combo
 * holds, the chosen entry's value goes into owner->filterMaske, and owner->updateTabelle() is
 * called after it. The page itself keeps no documents; it only reads widget state to enable its
 * buttons.
 */
#include "mailtray/ablageuebersicht.h"

#include "mailtray/ablageframe.h"

#include <QAction>

AblageUebersicht::AblageUebersicht(AblageFrame *owner) : QFrame(owner), owner(owner)
{
    setupUi(this);
    m_showButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    returnAction = new QAction(this);
    returnAction->setShortcut(QKeySequence(QStringLiteral("Return")));
    // A shortcut fires only for an action that has been added to a widget, so creating the action
    // and setting its key is not enough.
    addAction(returnAction);
    delAction = new QAction(this);
    delAction->setShortcut(QKeySequence(QStringLiteral("Del")));
    addAction(delAction);
    // Before any connection, so that no filter slot runs while building.
    fillFilterCombo(true);

    connect(m_closeButton, &QPushButton::clicked, owner, &QWidget::close);
    connect(m_showButton, &QPushButton::clicked, owner, &AblageFrame::onShowButtonClicked);
    connect(returnAction, &QAction::triggered, owner, &AblageFrame::onShowButtonClicked);
    connect(m_deleteButton, &QPushButton::clicked, owner, &AblageFrame::onDeleteButtonClicked);
    connect(delAction, &QAction::triggered, owner, &AblageFrame::onDeleteButtonClicked);
    connect(m_deleteAllButton, &QPushButton::clicked, owner, &AblageFrame::onDeleteAllButtonClicked);
    connect(m_filterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AblageUebersicht::onFilterComboCurrentIndexChanged);
    connect(m_eingangRadioButton, &QRadioButton::toggled, this, &AblageUebersicht::onEinAusRadioButtonToggled);
    connect(m_ausgangRadioButton, &QRadioButton::toggled, this, &AblageUebersicht::onEinAusRadioButtonToggled);
    connect(m_tableWidget, &QTableWidget::itemSelectionChanged, this, &AblageUebersicht::onSelectionChanged);
    connect(m_tableWidget, &QTableWidget::itemDoubleClicked, this, &AblageUebersicht::onItemDoubleClicked);
}

// Each entry carries its AblageFrame filter value as item data. Once the combo is connected, a
// refill runs onFilterComboCurrentIndexChanged twice: clear() moves the index to -1, and the first
// addItem() moves it to 0, which leaves "Alle" selected.
void AblageUebersicht::fillFilterCombo(bool eingang)
{
    m_filterCombo->clear();
    if (eingang) {
        m_filterCombo->addItem(tr("Alle"), AblageFrame::FilterAlle);
        m_filterCombo->addItem(tr("Auftragsanfragen"), AblageFrame::FilterAnfragen);
        m_filterCombo->addItem(tr("Auftragsbestätigungen"), AblageFrame::FilterBestaetigungen);
        m_filterCombo->addItem(tr("Auftragsabsagen"), AblageFrame::FilterAbsagen);
        m_filterCombo->addItem(tr("Bewerbungen"), AblageFrame::FilterBewerbungen);
        m_filterCombo->addItem(tr("Sonstiges"), AblageFrame::FilterSonstiges);
    } else {
        m_filterCombo->addItem(tr("Alle"), AblageFrame::FilterAlle);
        m_filterCombo->addItem(tr("Auftragsangebote"), AblageFrame::FilterAngebote);
        m_filterCombo->addItem(tr("Rechnungen/Mahnungen"), AblageFrame::FilterRechnungen);
    }
}

void AblageUebersicht::onFilterComboCurrentIndexChanged(int)
{
    // Index -1 occurs while the combo is empty during a refill; there is no item data to read
    // then, so the mask becomes 0.
    owner->filterMaske = m_filterCombo->currentIndex() < 0 ? 0 : m_filterCombo->currentData(Qt::UserRole).toInt();
    owner->updateTabelle();
}

void AblageUebersicht::onSelectionChanged()
{
    const QList<QTableWidgetSelectionRange> bereiche = m_tableWidget->selectedRanges();
    const bool auswahl = !bereiche.isEmpty() && bereiche.first().topRow() >= 0
        && bereiche.first().topRow() < m_tableWidget->rowCount();
    // Both buttons also need the in tray, so a row selected in the out tray leaves them disabled.
    const bool eingang = m_eingangRadioButton->isChecked();
    m_showButton->setEnabled(auswahl && eingang);
    m_deleteButton->setEnabled(auswahl && eingang);
}

void AblageUebersicht::onItemDoubleClicked(QTableWidgetItem *)
{
    owner->onShowButtonClicked();
}

// Both radio buttons are connected here, so one switch can run this twice. The state is read from
// m_eingangRadioButton instead of the argument, which differs between the two signals.
void AblageUebersicht::onEinAusRadioButtonToggled(bool)
{
    fillFilterCombo(m_eingangRadioButton->isChecked());
    owner->updateTabelle();
}
