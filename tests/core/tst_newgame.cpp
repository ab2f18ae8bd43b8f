/*
 * Fills in the new-game page the way a player would and checks the field rules, the city list, the
 * moment "Start" becomes available and the GameParams record that the menu then emits. Every test
 * and data row starts with a new MenuForm that has already been led to the page, while the city
 * and plate tables are extended once for all tests. Typing tests send key events because the field
 * rules apply to typed characters; the record and reset tests set the widgets directly.
 */
#include "velkortest.h"

#include "tst_game_fixture.h"

#include "core/menuform.h"
#include "core/newgameform.h"
#include "core/progressform.h"
#include "core/settings.h"

#include <QSignalSpy>
#include <memory>

// Types text as a keyboard would, one character per key event (QTest's
// own key clicks know only ASCII keys).
static void typeInto(QWidget *w, const QString &text)
{
    // sendEvent() delivers at once, so the field can be checked as soon as this returns. The
    // character travels in the event's text, which is what a line edit inserts; the key code can
    // therefore stay unknown.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

// The new-game page: what the fields accept, when "Start" may be pressed,
// the home cities, and the record "Start" sends.
class TestNewGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nameFieldRules_data();
    void nameFieldRules();
    void startNeedsAllThreeFields();
    void citiesOfTheHomeCountrySortedByCode();
    void startSendsTheRecord();
    void resetKeepsTheCompanyName();

private:
    std::unique_ptr<QWidget> m_window;
    MenuForm *m_menu = nullptr;
    // A page of m_menu and owned by it. It is valid only between init and cleanup, and init sets
    // it again each time.
    NewGameForm *m_form = nullptr;
};

void TestNewGame::initTestCase()
{
    fillGameStore();
    // Umlauts and equal names: the list orders by character code.
    StadtInfo oe;
    // Ids 105 and 106 run against the order of the names, so a list sorted by id would be noticed.
    oe.land = 1;
    oe.name = QStringLiteral("Öhringen");
    Datenbank::stadt.insert(105, oe);
    StadtInfo z;
    z.land = 1;
    z.name = QStringLiteral("Zwickau");
    Datenbank::stadt.insert(106, z);
    // Its name would come first in the list, so a missing country filter shows up at index 0.
    StadtInfo foreign;
    foreign.land = 2;
    foreign.name = QStringLiteral("Aachen-Ausland");
    Datenbank::stadt.insert(5, foreign);
    // One city with a plate prefix and one without, for the two records checked in
    // startSendsTheRecord.
    Datenbank::kennzeichen.insert(105, QStringLiteral("ÖHR"));
    Datenbank::kennzeichen.remove(106);
    Settings::setDisplayModeBackend(std::make_unique<FakeDisplayModeBackend>());
    Settings::instance();
}

void TestNewGame::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(1024, 768);
    m_menu = new MenuForm(m_window.get());
    m_window->show();
    // No game exists in this program, so the menu opens the page without asking first.
    m_menu->onMainMenuNewClicked();
    m_form = m_menu->newGameForm();
}

void TestNewGame::cleanup()
{
    // Destroys the menu and the page with it; init assigns both raw pointers anew before the next
    // test uses them.
    m_window.reset();
}

void TestNewGame::nameFieldRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // The strict rule holds only while the field is empty. In "1Anna" the digit is dropped, the
    // field is still empty, and "A" is then accepted as the first character. "Ö", "^" and a blank
    // may start a name, "ß" and "é" may not, yet both are kept further on.
    QTest::newRow("plain") << "Anna" << "Anna";
    QTest::newRow("umlaut first") << "Ölaf" << "Ölaf";
    QTest::newRow("caret first") << "^x" << "^x";
    QTest::newRow("blank first") << " Bo" << " Bo";
    QTest::newRow("digit first") << "1Anna" << "Anna";
    QTest::newRow("punctuation first") << ".Anna" << "Anna";
    QTest::newRow("sharp s first") << "ßen" << "en";
    QTest::newRow("accent first") << "éva" << "va";
    QTest::newRow("anything later") << "A1-ß.é" << "A1-ß.é";
    // Fourteen letters are typed; the last two are dropped and the text already there stays as it
    // is.
    QTest::newRow("twelve at most") << "Abcdefghijklmn" << "Abcdefghijkl";
    QTest::newRow("one letter") << "A" << "A";
}

void TestNewGame::nameFieldRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // Both name fields follow the same rules, so each row runs on the two in turn.
    for (QLineEdit *edit : {m_form->m_vornameEdit, m_form->m_nachnameEdit}) {
        // The rule for the first character can only be tested on an empty field.
        edit->clear();
        edit->setFocus();
        typeInto(edit, typed);
        QCOMPARE(edit->text(), kept);
    }
}

void TestNewGame::startNeedsAllThreeFields()
{
    // The fields are filled one after another, and the button must stay disabled until the last of
    // them has text.
    QCOMPARE(m_form->m_okButton->isEnabled(), false);
    // Emptied explicitly, so the company field cannot already count as filled while the two names
    // are typed.
    m_form->m_speditionEdit->setText(QString());
    typeInto(m_form->m_vornameEdit, QStringLiteral("A"));
    QCOMPARE(m_form->m_okButton->isEnabled(), false);
    typeInto(m_form->m_nachnameEdit, QStringLiteral("B"));
    QCOMPARE(m_form->m_okButton->isEnabled(), false);
    // 28 characters are typed and the first 20 kept, which leaves "Spedition Mustergült".
    typeInto(m_form->m_speditionEdit, QStringLiteral("Spedition Mustergültig GmbH+"));
    // A 21st character of the company name is refused.
    QCOMPARE(m_form->m_speditionEdit->text().size(), 20);
    QCOMPARE(m_form->m_okButton->isEnabled(), true);
    // Emptying one field by code must disable the button again, so the check is not tied to key
    // events.
    m_form->m_nachnameEdit->clear();
    QCOMPARE(m_form->m_okButton->isEnabled(), false);
}

void TestNewGame::citiesOfTheHomeCountrySortedByCode()
{
    QStringList names;
    QList<int> ids;
    for (int i = 0; i < m_form->m_standortCombo->count(); ++i) {
        names << m_form->m_standortCombo->itemText(i);
        // The city id is carried as item data; it is what ends up in the record, while the name is
        // only for display.
        ids << m_form->m_standortCombo->itemData(i).toInt();
    }
    // Land 1 only, whatever the id or symbol; the umlaut after "Z".
    QCOMPARE(names, QStringList({"Fulda", "Gießen", "Kassel", "Kreuz Nord", "Marburg", "Zwickau", "Öhringen"}));
    // Ids in the order of the names above, which shows that name and id stay paired through the
    // sort. "Ö" has a higher character code than "Z", so 105 comes last.
    QCOMPARE(ids, QList<int>({101, 102, 100, 104, 103, 106, 105}));
    QCOMPARE(m_form->m_standortCombo->currentIndex(), 0);
    QCOMPARE(m_form->m_standortCombo->maxVisibleItems(), 7);
}

void TestNewGame::startSendsTheRecord()
{
    // The record is sent by the menu, not by the page, so the spy watches the menu.
    QSignalSpy spy(m_menu, &MenuForm::signalNewGameStarted);
    m_form->m_vornameEdit->setText(QStringLiteral("Anna"));
    m_form->m_nachnameEdit->setText(QStringLiteral("Ziegler"));
    // Markup characters must arrive unchanged, neither interpreted nor escaped.
    m_form->m_speditionEdit->setText(QStringLiteral("<b>Ziegler</b> & Co"));
    m_form->m_standortCombo->setCurrentIndex(6); // Öhringen
    m_form->m_geschlechtWRadioButton->setChecked(true);
    m_form->m_schwierigkeitHochRadio->setChecked(true);
    m_form->m_tutorialOffRadio->setChecked(true);
    m_form->m_okButton->click();

    QCOMPARE(spy.count(), 1);
    // First emission, first argument. QSignalSpy keeps the arguments as QVariants, hence the
    // conversion.
    const GameParams p = spy.at(0).at(0).value<GameParams>();
    QCOMPARE(p.startDate, QDate::currentDate());
    QCOMPARE(p.startTime, QTime(8, 0));
    QCOMPARE(p.vorname, QStringLiteral("Anna"));
    QCOMPARE(p.nachname, QStringLiteral("Ziegler"));
    QCOMPARE(p.firmenName, QStringLiteral("<b>Ziegler</b> & Co"));
    QCOMPARE(p.standortId, 105);
    QCOMPARE(p.kennzeichen, QStringLiteral("ÖHR"));
    QCOMPARE(p.weiblich, 1);
    // The difficulty is sent as a number from 0 for "einfach" to 2 for "hoch".
    QCOMPARE(p.schwierigkeit, 2);
    QCOMPARE(p.tutorial, false);
    // Starting hands over to the progress page, which already stands at 10 when the click returns.
    QVERIFY(m_form->isHidden());
    QCOMPARE(m_menu->progressForm()->m_progressBar->value(), 10);
    QCOMPARE(m_menu->progressForm()->m_label->text(), QStringLiteral("Neues Spiel wird gestartet ..."));

    // A city without a plate prefix gives an empty one; "mittel" is 1.
    m_menu->onMainMenuNewClicked();
    // The company name is not typed again because the page keeps it, and "Start" needs it. Sex and
    // tutorial are left alone too, so the values 0 and true below are the defaults restored on
    // reopening.
    m_form->m_vornameEdit->setText(QStringLiteral("Bo"));
    m_form->m_nachnameEdit->setText(QStringLiteral("Ek"));
    m_form->m_standortCombo->setCurrentIndex(5); // Zwickau
    m_form->m_schwierigkeitMittelRadio->setChecked(true);
    m_form->m_okButton->click();
    // The same spy is still listening, so the second start is its entry 1.
    const GameParams q = spy.at(1).at(0).value<GameParams>();
    QCOMPARE(q.standortId, 106);
    // A missing plate entry does not stop the start.
    QCOMPARE(q.kennzeichen, QString());
    QCOMPARE(q.weiblich, 0);
    QCOMPARE(q.schwierigkeit, 1);
    QCOMPARE(q.tutorial, true);
}

void TestNewGame::resetKeepsTheCompanyName()
{
    // Everything is first moved away from its default, so a control that was not reset cannot pass
    // by chance.
    m_form->m_vornameEdit->setText(QStringLiteral("Anna"));
    m_form->m_nachnameEdit->setText(QStringLiteral("Ziegler"));
    m_form->m_speditionEdit->setText(QStringLiteral("Ziegler Trans"));
    m_form->m_geschlechtWRadioButton->setChecked(true);
    m_form->m_standortCombo->setCurrentIndex(3);
    m_form->m_schwierigkeitMittelRadio->setChecked(true);
    m_form->m_tutorialOffRadio->setChecked(true);
    // Leaves the page and comes back the way a player does; the checks hold for the two steps
    // together.
    m_menu->onNewGameCancelClicked();
    m_menu->onMainMenuNewClicked();

    QCOMPARE(m_form->m_vornameEdit->text(), QString());
    QCOMPARE(m_form->m_nachnameEdit->text(), QString());
    QCOMPARE(m_form->m_speditionEdit->text(), QStringLiteral("Ziegler Trans"));
    QVERIFY(m_form->m_geschlechtMRadioButton->isChecked());
    QCOMPARE(m_form->m_standortCombo->currentIndex(), 0);
    QVERIFY(m_form->m_schwierigkeitEinfachRadio->isChecked());
    QVERIFY(m_form->m_tutorialOnRadio->isChecked());
    // The company name alone does not satisfy the start rule once the names are empty.
    QVERIFY(!m_form->m_okButton->isEnabled());
}

VELKOR_TEST_MAIN(TestNewGame)
#include "tst_newgame.moc"
