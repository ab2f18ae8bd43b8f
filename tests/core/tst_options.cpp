/*
 * Works the options page against a FakeDisplayModeBackend that offers a fixed list of modes and
 * records each switch, so nothing touches the real screen. Three places are compared throughout:
 * the page's controls, the Settings singleton with its file, and the live state of display and
 * players. Settings, backend and players outlive a single test, so init puts the settings and the
 * fake display back to known values and saves them before it builds a new menu. Tests then open
 * the page, change controls and leave with "OK" or "Abbrechen".
 */
#include "velkortest.h"

#include "tst_game_fixture.h"

#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/optionsform.h"
#include "core/settings.h"
#include "office/musicplayer.h"
#include "office/sfxplayer.h"
#include "platform/paths.h"

#include <QFile>
#include <memory>
#include <phonon/AudioOutput>

// The options page against a scripted display: what it shows, what acts at
// once, and what "OK" and "Abbrechen" keep or undo.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showTakesTheSettings();
    void changesActAtOnce();
    void cancelUndoesModeAndMusicButNotSpeed();
    void okStoresTheCurrentModeAndValues();
    void volumesSurviveOkAndReopen();
    void emptyModeListKeepsTheDesktop();
    void cancelSwitchesBackToAModeNoLongerListed();

private:
    // The cast holds only because every backend installed in this program is a
    // FakeDisplayModeBackend. The settings own the object, so fetch it again after each
    // setBackend() instead of keeping the pointer.
    FakeDisplayModeBackend *fake() const
    {
        return static_cast<FakeDisplayModeBackend *>(Settings::instance()->backend());
    }
    void openPage();
    QString settingsFileText() const;

    std::unique_ptr<QWidget> m_window;
    MenuForm *m_menu = nullptr;
    OptionsForm *m_page = nullptr;
};

static std::unique_ptr<FakeDisplayModeBackend> threeModes()
{
    auto b = std::make_unique<FakeDisplayModeBackend>();
    // Given out of order and with one mode too many on purpose: the settings sort the list and
    // leave out 800 x 600. What remains is 1024, 1280 and 1600 wide at indexes 0, 1 and 2.
    b->m_modes = {DisplayMode(1600, 1200, 32, 60), DisplayMode(1024, 768, 32, 60),
                  DisplayMode(1280, 1024, 32, 60), DisplayMode(800, 600, 32, 60)};
    b->m_current = DisplayMode(1280, 1024, 32, 60);
    return b;
}

void TestOptions::initTestCase()
{
    // Removed before the settings are first used, so values from an earlier run cannot leak in.
    QFile::remove(Paths::settingsFile());
    fillGameStore();
    Settings::setDisplayModeBackend(threeModes());
    Settings::instance();
}

void TestOptions::init()
{
    Settings *s = Settings::instance();
    // A test may have installed a backend without usable modes; the three-mode one is then put
    // back.
    if (s->displayModeCount() != 3)
        s->setBackend(threeModes());
    // Set directly instead of through a switch, so the reset itself leaves no entry in m_applied.
    fake()->m_current = DisplayMode(1280, 1024, 32, 60);
    fake()->m_applied.clear();
    s->Width = 1280;
    s->Height = 1024;
    s->BitsPerPixel = 32;
    s->Frequency = 60;
    s->SpeedFactor = 30;
    s->MusicEnabled = false;
    s->MusicVolume = 0.7f;
    s->SfxEnabled = true;
    s->SfxVolume = 1.0f;
    s->ObjectDetail = 1;
    s->TextureDetail = 1;
    s->ShowScenes = true;
    // Brings the file in line with the values in memory. The cancel test compares the file text
    // before and after and relies on this.
    s->saveSettings();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1024, 768);
    m_menu = new MenuForm(m_window.get());
    m_window->show();
    m_page = m_menu->optionsForm();
}

void TestOptions::cleanup()
{
    m_window.reset();
}

void TestOptions::openPage()
{
    // Calls the menu's slot, so the page is filled as it is when a player opens it. A failed check
    // ends only this helper, but the test still counts as failed.
    m_menu->onMainMenuOptionsClicked();
    QVERIFY(m_page->isVisible());
}

QString TestOptions::settingsFileText() const
{
    // An unreadable or absent file gives an empty string, so the checks for its contents fail
    // rather than crash.
    QFile f(Paths::settingsFile());
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void TestOptions::showTakesTheSettings()
{
    Settings *s = Settings::instance();
    // Changed after the page was built but before it is opened, so the page has to read the
    // settings each time it is shown.
    s->SpeedFactor = 45;
    s->SfxEnabled = false;
    s->SfxVolume = 0.334f;
    s->MusicVolume = 0.25f;
    s->ObjectDetail = 2;
    s->TextureDetail = 0;
    s->ShowScenes = false;
    openPage();

    // Modes in the settings' sorted order, the desktop's one chosen.
    QCOMPARE(m_page->m_videoModeCombo->count(), 3);
    QCOMPARE(m_page->m_videoModeCombo->itemText(0), QStringLiteral("1024x768 32bpp 60Hz"));
    // The desktop's mode is the middle one of the sorted list, so simply preselecting the first
    // entry would fail.
    QCOMPARE(m_page->m_videoModeCombo->currentText(), QStringLiteral("1280x1024 32bpp 60Hz"));
    QCOMPARE(m_page->m_geschwindigkeitSlider->value(), 45);
    // The two sound boxes mean "off": they are checked when SfxEnabled or MusicEnabled is false.
    QVERIFY(m_page->m_sfxCheckBox->isChecked());
    // 0.334 becomes 33.4 percent, and the slider shows 33.
    QCOMPARE(m_page->m_sfxSlider->value(), 33);
    QVERIFY(m_page->m_musicCheckBox->isChecked());
    QCOMPARE(m_page->m_musicSlider->value(), 25);
    QCOMPARE(m_page->m_objectDetailCombo->currentIndex(), 2);
    QCOMPARE(m_page->m_textureDetailCombo->currentIndex(), 0);
    QVERIFY(!m_page->m_szenenCheckBox->isChecked());
    // Opening switched nothing.
    QVERIFY(fake()->m_applied.isEmpty());
    // The players follow the shown values, set in the page's order (the
    // effect switch before the effect volume; callers check SfxEnabled).
    QCOMPARE(qRound(SfxPlayer::instance()->audioOutput->volume() * 100), 33);
    QCOMPARE(qRound(MusicPlayer::instance()->audioOutput->volume() * 100), 25);
}

void TestOptions::changesActAtOnce()
{
    openPage();
    m_page->m_geschwindigkeitSlider->setValue(17);
    // Speed goes straight into the settings, unlike the volumes, which reach only the players
    // until "OK".
    QCOMPARE(Settings::instance()->SpeedFactor, 17);
    m_page->m_musicSlider->setValue(40);
    QCOMPARE(qRound(MusicPlayer::instance()->audioOutput->volume() * 100), 40);
    m_page->m_sfxSlider->setValue(60);
    QCOMPARE(qRound(SfxPlayer::instance()->audioOutput->volume() * 100), 60);
    // Checking the box silences the player without moving the slider, so unchecking it can bring
    // back the 60.
    m_page->m_sfxCheckBox->setChecked(true);
    QCOMPARE(SfxPlayer::instance()->audioOutput->volume(), 0.0);
    m_page->m_sfxCheckBox->setChecked(false);
    QCOMPARE(qRound(SfxPlayer::instance()->audioOutput->volume() * 100), 60);

    // Index 2 is 1600 x 1200. Choosing it switches the display at once, and exactly one switch is
    // recorded.
    m_page->m_videoModeCombo->setCurrentIndex(2);
    QCOMPARE(fake()->m_applied, QVector<DisplayMode>({DisplayMode(1600, 1200, 32, 60)}));
    QCOMPARE(fake()->current(), DisplayMode(1600, 1200, 32, 60));
    // Nothing is stored before "OK".
    QCOMPARE(Settings::instance()->Width, 1280);
    // Exact equality is fine here, because the float must not have been written at all.
    QCOMPARE(Settings::instance()->MusicVolume, 0.7f);
}

void TestOptions::cancelUndoesModeAndMusicButNotSpeed()
{
    // Taken after init has saved, so any write to the file during this test would show as a
    // difference.
    const QString before = settingsFileText();
    openPage();
    m_page->m_videoModeCombo->setCurrentIndex(0);
    m_page->m_geschwindigkeitSlider->setValue(55);
    m_page->m_musicSlider->setValue(90);
    m_page->m_textureDetailCombo->setCurrentIndex(2);
    m_page->m_cancelButton->click();

    QCOMPARE(m_menu->visiblePage(), static_cast<QWidget *>(m_menu->mainMenuForm()));
    // The display was moved to 1024 x 768 by the combo box and has to be back at the stored mode.
    QCOMPARE(fake()->current(), DisplayMode(1280, 1024, 32, 60));
    QCOMPARE(fake()->m_applied.last(), DisplayMode(1280, 1024, 32, 60));
    // The new speed survives in memory, but the file comparison below shows that cancelling does
    // not save it.
    QCOMPARE(Settings::instance()->SpeedFactor, 55);
    // The player returns to the stored 0.7 from the 90 percent tried out.
    QCOMPARE(qRound(MusicPlayer::instance()->audioOutput->volume() * 100), 70);
    QCOMPARE(Settings::instance()->TextureDetail, 1);
    QCOMPARE(settingsFileText(), before);

    // Reopened, the page shows the stored values again.
    openPage();
    QCOMPARE(m_page->m_musicSlider->value(), 70);
    QCOMPARE(m_page->m_textureDetailCombo->currentIndex(), 1);
}

void TestOptions::okStoresTheCurrentModeAndValues()
{
    openPage();
    m_page->m_videoModeCombo->setCurrentIndex(0);
    m_page->m_textureDetailCombo->setCurrentIndex(2);
    m_page->m_objectDetailCombo->setCurrentIndex(0);
    m_page->m_szenenCheckBox->setChecked(false);
    // Checked means silent, so this is expected to store SfxEnabled as false.
    m_page->m_sfxCheckBox->setChecked(true);
    m_page->m_okButton->click();

    Settings *s = Settings::instance();
    QCOMPARE(m_menu->visiblePage(), static_cast<QWidget *>(m_menu->mainMenuForm()));
    // The display was already switched by the choice in the combo box; "OK" makes that mode the
    // stored one.
    QCOMPARE(fake()->current(), DisplayMode(1024, 768, 32, 60));
    QCOMPARE(s->Width, 1024);
    QCOMPARE(s->Height, 768);
    QCOMPARE(s->TextureDetail, 2);
    QCOMPARE(s->ObjectDetail, 0);
    QCOMPARE(s->ShowScenes, false);
    QCOMPARE(s->SfxEnabled, false);
    const QString file = settingsFileText();
    // "OK" writes the file before it returns, so its text can be read straight away.
    QVERIFY2(file.contains(QStringLiteral("<Width>1024</Width>")), qPrintable(file));
    QVERIFY(file.contains(QStringLiteral("<TextureDetail>2</TextureDetail>")));
    // "Abbrechen" now keeps the new mode: it is the stored one.
    fake()->m_applied.clear();
    openPage();
    m_page->m_cancelButton->click();
    // Cancel switches only if the stored mode differs from the current one. Both are 1024 x 768
    // now, so no switch may be recorded.
    QVERIFY(fake()->m_applied.isEmpty());
}

void TestOptions::volumesSurviveOkAndReopen()
{
    // Every percentage is tried because volumes are stored as floats. 0.29 as a float lies
    // slightly below 0.29, so cutting off instead of rounding could bring back 28.
    for (int v = 0; v <= 100; ++v) {
        openPage();
        m_page->m_musicSlider->setValue(v);
        // The opposite value for the effects makes mixed-up volumes visible in every pass except
        // 50.
        m_page->m_sfxSlider->setValue(100 - v);
        m_page->m_okButton->click();
        openPage();
        QCOMPARE(m_page->m_musicSlider->value(), v);
        QCOMPARE(m_page->m_sfxSlider->value(), 100 - v);
        // Leaves the page, so the next pass opens it from the main menu again.
        m_page->m_cancelButton->click();
    }
}

void TestOptions::emptyModeListKeepsTheDesktop()
{
    // The desktop offers nothing the game can use (like the offscreen screen).
    auto none = std::make_unique<FakeDisplayModeBackend>();
    none->m_modes = {DisplayMode(800, 600, 32, 60)};
    none->m_current = DisplayMode(800, 600, 32, 60);
    Settings *s = Settings::instance();
    s->setBackend(std::move(none));
    // The only mode on offer is one the settings leave out, so the usable list is empty although
    // the display has a current mode.
    QCOMPARE(s->displayModeCount(), 0);
    // The menu from init was built with the three modes, so it is replaced. From here until both
    // pointers are set again, m_menu and m_page must not be used.
    m_window.reset();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1024, 768);
    m_menu = new MenuForm(m_window.get());
    m_window->show();
    m_page = m_menu->optionsForm();

    openPage();
    QCOMPARE(m_page->m_videoModeCombo->count(), 0);
    // An empty combo box has no selection, and the page must cope with index -1 in both ways of
    // leaving it.
    QCOMPARE(m_page->m_videoModeCombo->currentIndex(), -1);
    // "Abbrechen" asks for the stored 1280 x 1024, which this display cannot set.
    fake()->m_failApply = true;
    m_page->m_cancelButton->click();
    // A refused switch leaves the display as it was.
    QCOMPARE(fake()->current(), DisplayMode(800, 600, 32, 60));
    fake()->m_failApply = false;
    openPage();
    m_page->m_okButton->click();
    // The refused switch left no entry, and "OK" with no mode chosen asks for none.
    QVERIFY(fake()->m_applied.isEmpty());
    QCOMPARE(fake()->current(), DisplayMode(800, 600, 32, 60));
    // "OK" stores the mode the display really has, so the 1280 from init is replaced by 800.
    QCOMPARE(s->Width, 800);
}

void TestOptions::cancelSwitchesBackToAModeNoLongerListed()
{
    // The stored mode is not among the display's usable modes any more;
    // "Abbrechen" still asks for it, as for any stored mode that differs.
    Settings *s = Settings::instance();
    // Changed in memory only; the fake display still stands at 1280 x 1024, so stored and current
    // mode differ.
    s->Width = 1920;
    s->Height = 1080;
    openPage();
    m_page->m_cancelButton->click();
    // Exactly one switch: opening the page must not cause one, and cancelling must not repeat it.
    QCOMPARE(fake()->m_applied.size(), 1);
    // Depth and frequency are the 32 and 60 that init stored.
    QCOMPARE(fake()->m_applied.last(), DisplayMode(1920, 1080, 32, 60));
}

VELKOR_TEST_MAIN(TestOptions)
#include "tst_options.moc"
