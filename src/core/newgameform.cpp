/*
 * Fills the city list once at construction and keeps Start disabled until all three text fields
 * hold something. Every edit of those fields reaches onNameChanged(), while reset() returns the
 * page to its defaults, both at construction and each time the menu screen opens it. The values
 * are not collected here: MenuForm::onNewGameOkClicked() reads them out of the widgets.
 */
#include "core/newgameform.h"

#include "core/datenbank.h"
#include "core/menuform.h"

#include <QRegExp>
#include <QRegExpValidator>
#include <QVector>
#include <algorithm>

NewGameForm::NewGameForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    fillStandorte();
    const QRegExp re(namePattern(), Qt::CaseSensitive, QRegExp::RegExp);
    m_vornameEdit->setValidator(new QRegExpValidator(re, m_vornameEdit));
    m_nachnameEdit->setValidator(new QRegExpValidator(re, m_nachnameEdit));
    connect(m_okButton, &QPushButton::clicked, menu, &MenuForm::onNewGameOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, menu, &MenuForm::onNewGameCancelClicked);
    connect(m_vornameEdit, &QLineEdit::textChanged, this, &NewGameForm::onNameChanged);
    connect(m_nachnameEdit, &QLineEdit::textChanged, this, &NewGameForm::onNameChanged);
    connect(m_speditionEdit, &QLineEdit::textChanged, this, &NewGameForm::onNameChanged);
    adjustSize();
    reset();
}

QString NewGameForm::namePattern()
{
    // One first character plus 1 to 31 more makes 2 to 32 in all; the validator refuses a 33rd
    // keystroke.
    return QStringLiteral("[A-Za-zäöüÄÖÜ^\\s].{1,31}");
}

void NewGameForm::fillStandorte()
{
    struct Eintrag
    {
        int id;
        QString name;
    };
    QVector<Eintrag> staedte;
    for (auto it = Datenbank::stadt.cbegin(); it != Datenbank::stadt.cend(); ++it) {
        if (it.value().land == 1)
            staedte.append({it.key(), it.value().name});
    }
    // Plain comparison of the character codes: names beginning with an
    // umlaut come after every unaccented letter.
    std::stable_sort(staedte.begin(), staedte.end(),
                     [](const Eintrag &a, const Eintrag &b) { return a.name < b.name; });
    // The city's id travels as item data, because the row number after sorting says nothing about
    // it.
    for (const Eintrag &e : staedte)
        m_standortCombo->addItem(e.name, e.id);
}

void NewGameForm::reset()
{
    m_vornameEdit->clear();
    m_nachnameEdit->clear();
    m_geschlechtMRadioButton->setChecked(true);
    if (m_standortCombo->count() > 0)
        m_standortCombo->setCurrentIndex(0);
    m_schwierigkeitEinfachRadio->setChecked(true);
    m_tutorialOnRadio->setChecked(true);
    // clear() on an already empty field emits no textChanged, so the button is disabled
    // explicitly.
    m_okButton->setEnabled(false);
    m_vornameEdit->setFocus(Qt::OtherFocusReason);
}

void NewGameForm::onNameChanged(const QString &)
{
    m_okButton->setEnabled(!m_vornameEdit->text().isEmpty() && !m_nachnameEdit->text().isEmpty()
                           && !m_speditionEdit->text().isEmpty());
}
