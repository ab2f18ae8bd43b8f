/*
 * Gives the bank pages their account, their style sheet and the finish of their tables. One flag,
 * m_geschaeft, chooses between the business and the private site and thereby both the account and
 * the picture folder. stil() builds the sheet as one string: table rules, buttons, then the parts
 * special to the page, and scroll bars for the pages that get that far. Tables are filled by the
 * derived pages, which then call abschliessen().
 */
#include "finance/bankform.h"

#include "core/game.h"
#include "core/guihelpers.h"
#include "platform/paths.h"

#include <QApplication>
#include <QTableWidget>

BankForm::BankForm(bool geschaeft, QWidget *parent) : QWidget(parent), m_geschaeft(geschaeft) {}

// The pointer leads into the running game and is not owned; it is null without a game, so callers
// have to test it.
Bank *BankForm::konto() const
{
    if (!game)
        return nullptr;
    // The cast gives both branches the common type Bank *, since the two accounts are of different
    // classes.
    return m_geschaeft ? static_cast<Bank *>(&game->geschaeftsbank) : &game->privatbank;
}

// Returns a ready style sheet value, url("..."), with the path in quotes so that blanks in the
// data folder's name do no harm.
QString BankForm::bild(bool geschaeft, const QString &name)
{
    const QString ordner = geschaeft ? QStringLiteral("./websites/geschaeftsbank/gui/")
                                     : QStringLiteral("./websites/bank/gui/");
    return QStringLiteral("url(\"") + Paths::data(ordner + name) + QStringLiteral("\")");
}

// The rules name widgets by object name, such as m_tableWidget or m_antragButton; a widget with
// another name gets only the general rules for its type.
QString BankForm::stil(bool geschaeft, Art art)
{
    const bool g = geschaeft;
    auto b = [g](const QString &name) { return bild(g, name); };
    QString s;

    // The transfer page takes none of the table and header rules.
    if (art != StilUeberweisung) {
        // The designer fonts, repeated here: a style sheet's rules replace them.
        // The offer table keeps the default font, also inside the credit form.
        if (art != StilAngebot)
            s += QStringLiteral("QTableWidget#m_tableWidget, QLabel#m_kontostandLabel { font: 12pt \"Times New Roman\"; }\n");
        else
            s += QStringLiteral("QTableWidget#m_tableWidget { font: %1pt \"%2\"; }\n")
                     .arg(QApplication::font().pointSizeF())
                     .arg(QApplication::font().family());
        s += QStringLiteral("QHeaderView { background-color: transparent; }\n");
        s += QStringLiteral("QTableWidget#m_tableWidget { %1 background-color: transparent; gridline-color: #A39E79;"
                            " selection-background-color: %2; color: %3; }\n")
                 .arg(art == StilAngebot ? QStringLiteral("border: none;")
                                     : QStringLiteral("border: 2px solid #A39E79; border-radius: 2px;"),
                      g ? QStringLiteral("rgba(192, 185, 162, 128)") : QStringLiteral("rgba(75, 137, 134, 128)"),
                      g ? QStringLiteral("rgb(224, 224, 183)") : QStringLiteral("black"));
        // The header picture is cut 3 pixels from each edge: the corners keep their size and only
        // the rest is stretched to the section's width.
        s += QStringLiteral("QHeaderView::section { font: %1; color: %2; min-height: 25px; padding: 0px 6px;"
                            " border-image: %3 3 3 3 3 stretch stretch; border-width: 3px; }\n")
                 .arg(g ? QStringLiteral("16px \"Times New Roman\"") : QStringLiteral("15px \"Arial\""),
                      g ? QStringLiteral("rgb(224, 224, 183)") : QStringLiteral("black"),
                      b(g ? QStringLiteral("header.png") : QStringLiteral("tab_normal.png")));
    }

    // Buttons: the business site has two pictures; the private site three,
    // whose hover and pressed pictures swap between the lists and the rest.
    QString normal, hover, gedrueckt;
    // On the business site hover and pressed share one picture. On the private site a list page
    // hovers with button_01 and presses with button_03, and the other pages do the reverse.
    if (g) {
        normal = QStringLiteral("button_normal.png");
        hover = gedrueckt = QStringLiteral("button_hovered.png");
    } else {
        normal = QStringLiteral("button_02.png");
        hover = art == StilListe ? QStringLiteral("button_01.png") : QStringLiteral("button_03.png");
        gedrueckt = art == StilListe ? QStringLiteral("button_03.png") : QStringLiteral("button_01.png");
    }
    const QString farbe = g ? QStringLiteral("rgb(224, 224, 183)") : QStringLiteral("black");
    // The values go in through a single arg() call, which replaces all the markers at once, so a
    // percent sign with a digit in a picture path is not taken for a marker.
    s += QStringLiteral("QPushButton { border-image: %1 5 5 5 5 stretch stretch; border-width: 3px; padding: 0px 2px;"
                        " color: %2; }\n"
                        "QPushButton:hover { border-image: %3 5 5 5 5 stretch stretch; color: %2; }\n"
                        "QPushButton:pressed { border-image: %4 5 5 5 5 stretch stretch; color: %2; }\n")
             .arg(b(normal), farbe, b(hover), b(gedrueckt));

    // Leaves early: the transfer page gets no scroll bar rules. On the private site the rule for
    // m_statusLabel wins over the plain QLabel rule because a selector with an object name is more
    // specific.
    if (art == StilUeberweisung) {
        s += g ? QStringLiteral("QPushButton:disabled { color: rgb(127, 127, 127); }\n"
                                "QLabel { color: #FFFF99; font: 14pt \"Times New Roman\"; }\n")
               : QStringLiteral("QLabel { color: black; font: 12pt; }\n"
                                "QLabel#m_statusLabel { font: 12pt \"MS Shell Dlg 2\"; }\n");
        s += QStringLiteral("QLineEdit { background-color: rgba(255, 255, 255, 127); font: 12pt; }\n");
        return s;
    }
    // The offer table also ends here, with only a background colour added and the default scroll
    // bars kept.
    if (art == StilAngebot) {
        s += QStringLiteral("QLabel#m_bgLabel { background-color: %1; }\n")
                 .arg(g ? QStringLiteral("rgb(83, 78, 60)") : QStringLiteral("rgb(255, 255, 255)"));
        return s;
    }
    if (art == StilKredit) {
        s += g ? QStringLiteral("QLabel#m_kreditLabel { color: rgb(207, 116, 45); font: 10pt; }\n"
                                "QPushButton#m_antragButton { font: 9pt; }\n")
               : QStringLiteral("QLabel#m_kreditLabel { font: 8pt; }\nQPushButton#m_antragButton { font: 9pt \"Arial\"; }\n");
    }

    // Scroll bars.
    s += QStringLiteral("QScrollBar:horizontal { background: rgba(255, 255, 255, 127); border-radius: 3px; border: none;"
                        " height: 17px; margin: 0px 17px 0px 17px; }\n"
                        "QScrollBar:vertical { background: rgba(255, 255, 255, 127); border-radius: 3px; border: none;"
                        " width: 17px; margin: 17px 0px 17px 0px; }\n"
                        "QScrollBar::add-page, QScrollBar::sub-page { background: rgba(255, 255, 255, 127); }\n");
    // The slices run top, right, bottom, left. A horizontal handle keeps 8 pixels at its left and
    // right ends and a vertical one at top and bottom, so the ends stay unstretched when the
    // handle grows.
    s += QStringLiteral("QScrollBar::handle:horizontal { border-image: %1 3 8 3 8; border-width: 3px 8px 3px 8px;"
                        " min-width: 24px; }\n"
                        "QScrollBar::handle:vertical { border-image: %2 8 3 8 3; border-width: 8px 3px 8px 3px;"
                        " min-height: 24px; }\n"
                        "QScrollBar::handle:horizontal:hover { border-image: %3 3 8 3 8; }\n"
                        "QScrollBar::handle:vertical:hover { border-image: %4 8 3 8 3; }\n")
             .arg(b(QStringLiteral("horz_scrollbar_normal.png")), b(QStringLiteral("vert_scrollbar_normal.png")),
                  b(QStringLiteral("horz_scrollbar_hovered.png")), b(QStringLiteral("vert_scrollbar_hovered.png")));
    // On the business site a pressed handle keeps its hover picture; the private site has one of
    // its own.
    const QString gedruecktHandle = g ? QStringLiteral("hovered") : QStringLiteral("pressed");
    s += QStringLiteral("QScrollBar::handle:horizontal:pressed { border-image: %1 3 8 3 8; }\n"
                        "QScrollBar::handle:vertical:pressed { border-image: %2 8 3 8 3; }\n")
             .arg(b(QStringLiteral("horz_scrollbar_%1.png").arg(gedruecktHandle)),
                  b(QStringLiteral("vert_scrollbar_%1.png").arg(gedruecktHandle)));
    // Each entry holds the scroll bar part, the edge it sits on and the word used in its picture's
    // file name. The last two differ for the vertical bar: the part at the bottom uses "down" and
    // the one at the top "up".
    const struct { const char *linie; const char *lage; const char *pfeil; } pfeile[] = {
        {"add-line:horizontal", "right", "right"}, {"sub-line:horizontal", "left", "left"},
        {"add-line:vertical", "bottom", "down"}, {"sub-line:vertical", "top", "up"}};
    for (const auto &p : pfeile) {
        const QString linie = QString::fromLatin1(p.linie);
        const QString pfeil = QString::fromLatin1(p.pfeil);
        // Decides below whether the 17 pixels are the arrow's height or its width.
        const bool senkrecht = linie.endsWith(QLatin1String("vertical"));
        // The business site's down arrow shows its pressed picture on hover too.
        const bool runter = g && pfeil == QLatin1String("down");
        const QString hoverBild = runter ? QStringLiteral("pressed") : QStringLiteral("hovered");
        // The right arrow of the business site thus shows hovered for both hover and pressed, its
        // down arrow pressed for both, and an arrow of the private site hovered and then pressed.
        const QString druckBild = (g && !runter) ? QStringLiteral("hovered") : QStringLiteral("pressed");
        // The 17 pixels equal the margins given to the bars above, which keep the ends free for
        // these arrows; changing one without the other makes them overlap the track or leaves a
        // gap. The file names are completed before they are put into the rule, so their own
        // markers do not mix with these.
        s += QStringLiteral("QScrollBar::%1 { %2: 17px; subcontrol-position: %3; subcontrol-origin: margin;"
                            " border-image: %4; }\n"
                            "QScrollBar::%1:hover { border-image: %5; }\n"
                            "QScrollBar::%1:pressed { border-image: %6; }\n")
                 .arg(linie, senkrecht ? QStringLiteral("height") : QStringLiteral("width"),
                      QString::fromLatin1(p.lage), b(QStringLiteral("arrow_%1_normal.png").arg(pfeil)),
                      b(QStringLiteral("arrow_%1_%2.png").arg(pfeil, hoverBild)),
                      b(QStringLiteral("arrow_%1_%2.png").arg(pfeil, druckBild)));
    }
    return s;
}

// Called after the cells are filled. zeilen has to cover the filled rows, since setRowCount()
// deletes those beyond it. A negative fuellt selects the last column.
void BankForm::abschliessen(QTableWidget *t, int zeilen, bool anpassen, int fuellt)
{
    t->setRowCount(zeilen);
    // Keeps the player from typing into the cells; the texts are only a view of the account.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header band is a picture over a transparent header: where the
    // columns ended, it ended in the middle of the table.
    spanColumnsOverView(t, fuellt < 0 ? t->columnCount() - 1 : fuellt, anpassen);
}
