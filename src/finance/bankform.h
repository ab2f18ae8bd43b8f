#pragma once

#include <QWidget>

class Bank;
class QTableWidget;

// Common base of the forms embedded in the two bank sites: which account
// the form serves, and the sites' shared look (one design, built twice:
// the business bank dark, the private bank light).
class BankForm : public QWidget
{
    Q_OBJECT

public:
    // What a form's style sheet carries beyond the common rules.
    enum Art { StilListe, StilKredit, StilAngebot, StilUeberweisung };

    // The account of the running game this form serves; null without a game.
    Bank *konto() const;
    bool geschaeft() const { return m_geschaeft; }

    // The form's style sheet: table, header, buttons and scroll bars of its
    // site, with the pictures of the site's "gui" folder.
    static QString stil(bool geschaeft, Art art);
    // A picture of the site's style-sheet folder as a style-sheet location.
    static QString bild(bool geschaeft, const QString &name);

protected:
    BankForm(bool geschaeft, QWidget *parent);

    // Table set-up shared by the lists: no editing, columns fitted to their
    // contents (anpassen) or left as they are, and column fuellt (the last
    // when -1) takes the room they leave, so that the header spans the table.
    static void abschliessen(QTableWidget *t, int zeilen, bool anpassen, int fuellt = -1);

private:
    bool m_geschaeft;
};
