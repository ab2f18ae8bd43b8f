/*
 * Lists the unsold homes of the running game's estate agent with photo, title and price, and shows
 * the private account's balance. A change of the filter combo goes through onCurrentIndexChanged
 * to updateImmobilien, which clears and rebuilds the whole list. Each row carries its home's
 * index, by which ImmobilienForm opens the details. The balance is not tied to the list and needs
 * its own updateKontostand call.
 */
#include "web/immobilienuebersichtform.h"

#include "core/game.h"
#include "web/makler.h"

namespace {
const QString kButtons = QStringLiteral("./websites/immobilienmakler/immo_buttons/");
}

ImmobilienUebersichtForm::ImmobilienUebersichtForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    label_2->setPixmap(QPixmap(QStringLiteral("./websites/immobilienmakler/immo_banner.png")));
    m_logoLabel->setStyleSheet(QStringLiteral("border-image: url(\"./websites/immobilienmakler/immo_logo.png\");"));
    m_bgLabel->setPixmap(QPixmap(QStringLiteral("./websites/immobilienmakler/immobilienmakler_fotos/haus_monochrom.png")));
    setStyleSheet(QStringLiteral(
        "QListWidget { border: 1px solid rgb(254, 181, 66); background: rgba(255, 255, 255, 127); }"
        "QListWidget::item:selected { background: rgba(254, 181, 66, 127); color: black; }"
        "QComboBox { border: 1px solid rgb(254, 181, 66); background: rgba(254, 181, 66, 127); padding-left: 4px; }"
        "QComboBox::drop-down { border: none; width: 20px; }"
        "QComboBox::down-arrow { image: url(\"%1immo_arrowdown_normal.png\"); }"
        "QComboBox::down-arrow:hover { image: url(\"%1immo_arrowdown_hovered.png\"); }"
        "QPushButton { border-image: url(\"%1immo_button_normal.png\"); }"
        "QPushButton:hover { border-image: url(\"%1immo_button_hovered.png\"); color: black; }"
        "QPushButton:pressed { border-image: url(\"%1immo_button_pressed.png\"); color: black; }"
        "QScrollBar:vertical { background: rgba(255, 241, 218, 127); width: 16px; }"
        "QScrollBar::handle:vertical { border-image: url(\"%1immo_scroll_normal.png\"); min-height: 24px; }"
        "QScrollBar::handle:vertical:hover { border-image: url(\"%1immo_scroll_hovered.png\"); }"
        "QScrollBar::handle:vertical:pressed { border-image: url(\"%1immo_scroll_pressed.png\"); }"
        "QScrollBar::sub-line:vertical { border-image: url(\"%1immo_arrowup_normal.png\"); height: 16px; }"
        "QScrollBar::add-line:vertical { border-image: url(\"%1immo_arrowdown_normal.png\"); height: 16px; }")
                      .arg(kButtons));
    m_immoListWidget->setIconSize(QSize(118, 118));
    // Connected after setupUi, so entries that setupUi puts into the combo don't start a rebuild.
    connect(m_filterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImmobilienUebersichtForm::onCurrentIndexChanged);
    hide();
    updateKontostand();
}

void ImmobilienUebersichtForm::updateImmobilien(int kategorie)
{
    // Cleared before the test for a game, so no rows of an earlier one remain.
    m_immoListWidget->clear();
    if (!game)
        return;
    const QVector<Immobilie> &liste = game->makler.immobilien;
    for (int i = 0; i < liste.size(); ++i) {
        const Immobilie &h = liste.at(i);
        if (h.gekauft || (kategorie != -1 && h.kategorie != kategorie))
            continue;
        // Passing the list as parent appends the item and hands over its ownership; clear deletes
        // it later.
        auto *item = new QListWidgetItem(m_immoListWidget);
        // Whole euros, cents cut off: 12345678 shows as 123456.
        item->setText(Makler::kategorieNamen().value(h.kategorie) + QStringLiteral("\n") + h.titel
                      + QStringLiteral("\n\nPreis: ") + QString::number(h.preis / 100) + QStringLiteral(" EUR"));
        item->setIcon(QIcon(Makler::fotoPfad(h)));
        // Skipped homes shift the rows: with home 1 sold, row 1 shows home 2, so the row number
        // can't stand in for the index.
        item->setData(Qt::UserRole, i);
    }
}

void ImmobilienUebersichtForm::onCurrentIndexChanged(int index)
{
    // Entry 0 becomes -1, all categories; entry 1 becomes category 0.
    updateImmobilien(index - 1);
}

void ImmobilienUebersichtForm::updateKontostand()
{
    m_vermoegenLabel->setText(game ? game->privatbank.getKontostandText() : QString());
}
