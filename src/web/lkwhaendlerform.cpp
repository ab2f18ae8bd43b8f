/*
 * Holds the dealer site's pages in one stack and gives them their shared look, text formatting and
 * current offer. A page switches through zeigeSeite or zurUebersicht. merkeAngebot keeps a copy of
 * the chosen offer, and gezeigterIndex later finds where that offer stands in the dealer's list,
 * which can change while a page is open. The static helpers build the style sheet, fit titles and
 * format amounts and picture paths.
 */
#include "web/lkwhaendlerform.h"

#include "core/datenbank.h"
#include "core/game.h"

#include <QFontMetrics>
#include <QLabel>
#include "web/lkwdetailform.h"
#include "web/lkwgekauftform.h"
#include "web/lkwleasingform.h"
#include "web/lkwratenform.h"
#include "web/lkwuebersichtform.h"
#include "web/lkwverkaufenform.h"

namespace {

const char *const Grafiken = "./websites/LKW_site/lkw_grafiken/";

} // namespace

LkwHaendlerForm::LkwHaendlerForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // The id selector keeps this background on the site itself; a plain QWidget rule would pass it
    // on to every child.
    setStyleSheet(QStringLiteral("QWidget#LkwHaendlerForm { background-color: #24282c; }"));
    // Each page gets this form as parent, so Qt deletes it along with the form.
    uebersichtForm = new LkwUebersichtForm(this);
    detailForm = new LkwDetailForm(this);
    verkaufenForm = new LkwVerkaufenForm(this);
    ratenForm = new LkwRatenForm(this);
    gekauftForm = new LkwGekauftForm(this);
    leasingForm = new LkwLeasingForm(this);
    // The page names double as stack positions. Qt appends a widget whose index lies past the end,
    // so inserting the pages out of order could leave a name pointing at the wrong page.
    m_stackedWidget->insertWidget(Uebersicht, uebersichtForm);
    m_stackedWidget->insertWidget(Detail, detailForm);
    m_stackedWidget->insertWidget(Verkaufen, verkaufenForm);
    m_stackedWidget->insertWidget(Raten, ratenForm);
    m_stackedWidget->insertWidget(Gekauft, gekauftForm);
    m_stackedWidget->insertWidget(Leasing, leasingForm);
    m_stackedWidget->setCurrentIndex(Uebersicht);
}

// Builds the sheet shared by the pages. Where %1 appears, the button folder is filled in; the
// paths are relative, so the pictures load only if the program's working directory holds the
// websites folder.
QString LkwHaendlerForm::seitenStil()
{
    const QString b = QStringLiteral("./websites/LKW_site/lkw_buttons/");
    QString s;
    // Applies only to frames whose dynamic property "panel" is true, so other frames stay plain.
    s += QStringLiteral("QFrame[panel=\"true\"] { background-color: #2e3338; background-image: url(\"./websites/LKW_site/lkw_grafiken/gitter_800.png\"); background-repeat: no-repeat; border: 1px solid #CCCCCC; }\n");
    s += QStringLiteral("QLabel { color: #FF9955; background: transparent; }\n");
    s += QStringLiteral("QPushButton { color: white; border-image: url(\"%1lkw_button_normal.png\") 4 4 4 4 stretch stretch; border-width: 4px; padding: 0 4px; }\n").arg(b);
    // Of rules with equal weight the later one wins. A pressed button is also hovered, so the
    // pressed rule has to follow the hover rule or its picture would not show.
    s += QStringLiteral("QPushButton:hover { color: black; border-image: url(\"%1lkw_button_hovered.png\") 4 4 4 4 stretch stretch; }\n").arg(b);
    s += QStringLiteral("QPushButton:pressed { color: black; border-image: url(\"%1lkw_button_pressed.png\") 4 4 4 4 stretch stretch; }\n").arg(b);
    s += QStringLiteral("QPushButton:disabled { color: #8a9096; border-image: url(\"%1lkw_button_normal.png\") 4 4 4 4 stretch stretch; }\n").arg(b);
    s += QStringLiteral("QComboBox, QSpinBox { color: black; background: rgba(204, 204, 204, 127); border: 1px solid #CCCCCC; padding: 1px 4px; }\n");
    s += QStringLiteral("QComboBox QAbstractItemView { background: #d8dadc; color: black; selection-background-color: #FF9955; }\n");
    s += QStringLiteral("QComboBox::drop-down { border: none; width: 18px; }\n");
    s += QStringLiteral("QComboBox::down-arrow { image: url(\"%1lkw_arrowdown_normal.png\"); }\n").arg(b);
    s += QStringLiteral("QComboBox::down-arrow:hover { image: url(\"%1lkw_arrowdown_hovered.png\"); }\n").arg(b);
    s += QStringLiteral("QComboBox::down-arrow:pressed { image: url(\"%1lkw_arrowdown_pressed.png\"); }\n").arg(b);
    s += QStringLiteral("QSpinBox::up-button, QSpinBox::down-button { border: none; width: 12px; }\n");
    s += QStringLiteral("QSpinBox::up-arrow { image: url(\"%1lkw_smallarrowup_normal.png\"); }\n").arg(b);
    s += QStringLiteral("QSpinBox::up-arrow:hover { image: url(\"%1lkw_smallarrowup_hovered.png\"); }\n").arg(b);
    s += QStringLiteral("QSpinBox::down-arrow { image: url(\"%1lkw_smallarrowdown_normal.png\"); }\n").arg(b);
    s += QStringLiteral("QSpinBox::down-arrow:hover { image: url(\"%1lkw_smallarrowdown_hovered.png\"); }\n").arg(b);
    // Labels are left out of this list because stilAnwenden writes a font rule for each named
    // label.
    s += QStringLiteral("QPushButton, QComboBox, QSpinBox, QCheckBox, QRadioButton, QTableWidget, QHeaderView { font-family: \"Trebuchet MS\"; font-size: 8pt; }\n");
    s += QStringLiteral("QCheckBox, QRadioButton { color: #FF9955; background: transparent; }\n");
    s += QStringLiteral("QCheckBox::indicator, QRadioButton::indicator { width: 13px; height: 13px; }\n");
    s += QStringLiteral("QCheckBox::indicator:unchecked { image: url(\"%1lkw_check_normal.png\"); }\n").arg(b);
    s += QStringLiteral("QCheckBox::indicator:unchecked:hover { image: url(\"%1lkw_check_hovered.png\"); }\n").arg(b);
    s += QStringLiteral("QCheckBox::indicator:checked { image: url(\"%1lkw_check_checked.png\"); }\n").arg(b);
    s += QStringLiteral("QRadioButton::indicator:unchecked { image: url(\"%1lkw_radio_normal.png\"); }\n").arg(b);
    s += QStringLiteral("QRadioButton::indicator:unchecked:hover { image: url(\"%1lkw_radio_hovered.png\"); }\n").arg(b);
    s += QStringLiteral("QRadioButton::indicator:checked { image: url(\"%1lkw_radio_checked.png\"); }\n").arg(b);
    s += QStringLiteral("QListWidget, QTableWidget { color: black; background: rgba(255, 255, 255, 127); alternate-background-color: rgba(255, 255, 255, 90); selection-color: black; selection-background-color: rgba(204, 204, 204, 127); border: 1px solid #CCCCCC; }\n");
    s += QStringLiteral("QListWidget::item:selected, QTableWidget::item:selected { color: black; background: rgba(204, 204, 204, 127); border: 1px solid #FF9955; }\n");
    s += QStringLiteral("QHeaderView { background-color: #24282c; }\n");
    // No picture of the office computer's header may show through the site's own.
    s += QStringLiteral("QHeaderView::section:horizontal { color: #FF9955; background-color: #24282c; border-image: none; border: 0px; border-right: 1px solid #5a636b; padding: 3px; }\n");
    s += QStringLiteral("QScrollBar:vertical { background: rgba(0, 0, 0, 60); width: 14px; margin: 0; }\n");
    s += QStringLiteral("QScrollBar::handle:vertical { border-image: url(\"%1lkw_scroll_normal.png\") 3 3 3 3 stretch stretch; border-width: 3px; min-height: 24px; }\n").arg(b);
    s += QStringLiteral("QScrollBar::handle:vertical:hover { border-image: url(\"%1lkw_scroll_hovered.png\") 3 3 3 3 stretch stretch; }\n").arg(b);
    s += QStringLiteral("QScrollBar::handle:vertical:pressed { border-image: url(\"%1lkw_scroll_pressed.png\") 3 3 3 3 stretch stretch; }\n").arg(b);
    // Zero size removes the arrow buttons at the ends of the scroll bar.
    s += QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }\n");
    return s;
}

// Call it once, after setupUi: before that there are no labels to find, and a second call would
// put the whole sheet in front of itself again.
void LkwHaendlerForm::stilAnwenden(QWidget *seite)
{
    QString s = seitenStil();
    const QList<QLabel *> labels = seite->findChildren<QLabel *>();
    for (const QLabel *l : labels) {
        // The rule below selects by object name, so a label without one cannot be addressed.
        if (l->objectName().isEmpty())
            continue;
        const QFont f = l->font();
        // Writes the label's present family and size into a rule of its own, so that a general
        // font rule does not replace them. pointSize() is -1 for a font set in pixels; 9 is used
        // then.
        s += QStringLiteral("QLabel#%1 { font-family: \"%2\"; font-size: %3pt; }\n")
                 .arg(l->objectName(), f.family())
                 .arg(f.pointSize() > 0 ? f.pointSize() : 9);
    }
    // The page's own sheet goes last, so it wins over shared rules of equal weight.
    seite->setStyleSheet(s + seite->styleSheet());
}

// Starts from the full size at each call, so a short title after a long one grows back. If a text
// needs 430 pixels at 17 points, 405 at 16 and 380 at 15, a label 400 wide gets 15. At 9 points
// the loop stops even if the text is still too wide. The label needs its final width before the
// call.
void LkwHaendlerForm::passeTitelAn(QLabel *titel, int punkte)
{
    constexpr int MinPunkte = 9;
    QFont f = titel->font();
    int p = punkte;
    const int breite = titel->contentsRect().width();
    for (;;) {
        f.setPointSize(p);
        if (p <= MinPunkte || QFontMetrics(f).horizontalAdvance(titel->text()) <= breite)
            break;
        --p;
    }
    // The label's own sheet wins over the page's size for it.
    titel->setStyleSheet(p == punkte ? QString() : QStringLiteral("QLabel { font-size: %1pt; }").arg(p));
}

QString LkwHaendlerForm::betragText(qint64 cents, bool eur)
{
    // The cents are padded to two digits: 123405 becomes 1234,05.
    const qint64 rest = cents % 100;
    QString t = QString::asprintf("%lld,%02lld", static_cast<long long>(cents / 100),
                                  static_cast<long long>(rest < 0 ? -rest : rest));
    if (eur)
        t += QStringLiteral(" EUR");
    return t;
}

// The suffix has to carry everything after the picture name, the file ending included.
QString LkwHaendlerForm::lkwBild(const LkwTypInfo &typ, const QString &suffix)
{
    return QLatin1String(Grafiken) + typ.bild + suffix;
}

// Stores a copy, so changes in the dealer's list do not alter what the page shows. An index
// outside the list stores a default offer. The pointer game must be set.
void LkwHaendlerForm::merkeAngebot()
{
    const QVector<LkwAngebot> &liste = game->lkwHaendler.angebote;
    angebot = angebotIndex >= 0 && angebotIndex < liste.size() ? liste.at(angebotIndex) : LkwAngebot();
}

int LkwHaendlerForm::gezeigterIndex() const
{
    if (!game || angebot.lkwTypId == -1)
        return -1;
    // Searches by content because positions move: an offer chosen at 7 stands at 6 once offer 3 is
    // gone. The result is -1 when it has left the list, which the dealer's purchase check refuses.
    return game->lkwHaendler.angebote.indexOf(angebot);
}

void LkwHaendlerForm::zurUebersicht()
{
    // Called before the switch, so the overview is prepared by the time it comes to the front.
    // zeigeSeite only switches, and its callers have to prepare the page themselves.
    uebersichtForm->zeigen();
    m_stackedWidget->setCurrentIndex(Uebersicht);
}

void LkwHaendlerForm::zeigeSeite(Seite seite)
{
    m_stackedWidget->setCurrentIndex(seite);
}
