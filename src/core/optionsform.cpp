/*
 * Lets the player try settings live and then keep or drop them. Showing the page copies Settings
 * into the controls; moving a volume slider, muting or picking a video mode acts at once on the
 * players or the display, without touching the stored audio values. OK writes the controls and the
 * current display mode back and saves, whereas Cancel puts music and display back to what Settings
 * still holds. Both handlers run before MenuForm leaves the page.
 */
#include "core/optionsform.h"

#include "core/menuform.h"
#include "core/settings.h"
#include "office/musicplayer.h"
#include "office/sfxplayer.h"

#include <QtMath>
#include <phonon/AudioOutput>
#include <phonon/MediaObject>

OptionsForm::OptionsForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    Settings *s = Settings::instance();
    for (int i = 0; i < s->displayModeCount(); ++i)
        m_videoModeCombo->addItem(s->displayModeAt(i).label);
    // Adding the first item selects row 0 by itself; this undoes it, and as the signals are
    // connected later no handler runs.
    m_videoModeCombo->setCurrentIndex(-1);

    connect(m_geschwindigkeitSlider, &QSlider::valueChanged, this,
            &OptionsForm::onGeschwindigkeitSliderMoved);
    connect(m_musicSlider, &QSlider::valueChanged, this, &OptionsForm::onMusicSliderMoved);
    connect(m_musicCheckBox, &QCheckBox::stateChanged, this, &OptionsForm::onMusicCheckBoxStateChanged);
    connect(m_sfxSlider, &QSlider::valueChanged, this, &OptionsForm::onSfxSliderMoved);
    connect(m_sfxCheckBox, &QCheckBox::stateChanged, this, &OptionsForm::onSfxCheckBoxStateChanged);
    connect(m_videoModeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OptionsForm::onVideoModeComboIndexChanged);
    connect(m_szenenCheckBox, &QCheckBox::stateChanged, this, &OptionsForm::onSzenenCheckBoxStateChanged);
    // The page's own handler runs before the menu screen leaves the page.
    connect(m_okButton, &QPushButton::clicked, this, &OptionsForm::onOkButtonClicked);
    connect(m_okButton, &QPushButton::clicked, menu, &MenuForm::onOptionsOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &OptionsForm::onCancelButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, menu, &MenuForm::onOptionsCancelClicked);
    adjustSize();
}

// Setters emit their change signal when the value differs from the control's last one, so the
// handlers below run here too.
void OptionsForm::showEvent(QShowEvent *event)
{
    Settings *s = Settings::instance();
    m_geschwindigkeitSlider->setValue(s->SpeedFactor);
    // The box means muted, the setting means enabled, hence the negation here and in
    // onOkButtonClicked().
    m_sfxCheckBox->setChecked(!s->SfxEnabled);
    // Rounding matters: 0.29 held as a float times 100 is 28.999999, which truncation would turn
    // into 28 instead of 29.
    m_sfxSlider->setValue(qRound(s->SfxVolume * 100.0));
    m_musicCheckBox->setChecked(!s->MusicEnabled);
    m_musicSlider->setValue(qRound(s->MusicVolume * 100.0));
    m_objectDetailCombo->setCurrentIndex(s->ObjectDetail);
    m_textureDetailCombo->setCurrentIndex(s->TextureDetail);
    // Antialiasing and OpenGL have no control; their stored values stay.
    m_szenenCheckBox->setChecked(s->ShowScenes);
    m_videoModeCombo->setCurrentIndex(s->currentDisplayModeIndex());
    QFrame::showEvent(event);
}

void OptionsForm::onGeschwindigkeitSliderMoved(int value)
{
    // Goes straight into Settings, so OK has no assignment for it and only saves.
    Settings::instance()->SpeedFactor = value;
}

void OptionsForm::onMusicSliderMoved(int value)
{
    MusicPlayer::instance()->audioOutput->setVolume(value / 100.0);
}

void OptionsForm::onMusicCheckBoxStateChanged(int state)
{
    MusicPlayer *music = MusicPlayer::instance();
    if (state == Qt::Checked) {
        music->mediaObject->stop();
    } else {
        music->audioOutput->setVolume(m_musicSlider->value() / 100.0);
        music->play(0);
    }
}

void OptionsForm::onSfxSliderMoved(int value)
{
    SfxPlayer::instance()->audioOutput->setVolume(value / 100.0);
}

void OptionsForm::onSfxCheckBoxStateChanged(int state)
{
    // Muting sets the volume to 0 and leaves the slider alone, so unchecking finds the level
    // again: a slider at 35 gives 0.35.
    SfxPlayer::instance()->audioOutput->setVolume(state == Qt::Checked ? 0.0
                                                                       : m_sfxSlider->value() / 100.0);
}

void OptionsForm::onVideoModeComboIndexChanged(int index)
{
    Settings *s = Settings::instance();
    // A cleared selection arrives as -1 and must not reach displayModeAt().
    if (index < 0 || index >= s->displayModeCount())
        return;
    const DisplayMode mode = s->displayModeAt(index);
    if (mode != s->currentDisplayMode())
        s->applyDisplayMode(mode);
}

void OptionsForm::onAntialiasingCheckBoxStateChanged(int)
{
}

void OptionsForm::onOpenGLCheckBoxStateChanged(int)
{
}

// Has no immediate effect; OK reads the box itself.
void OptionsForm::onSzenenCheckBoxStateChanged(int)
{
}

void OptionsForm::onOkButtonClicked()
{
    Settings *s = Settings::instance();
    // Stores the mode in force, not the combo's choice, so a mode the display refused is not
    // saved.
    const DisplayMode current = s->currentDisplayMode();
    // Without a usable mode (an empty list) the stored one is kept.
    if (current.isValid() && current != s->wantedDisplayMode()) {
        s->Width = current.width;
        s->Height = current.height;
        s->BitsPerPixel = current.bitsPerPixel;
        s->Frequency = current.frequency;
    }
    s->TextureDetail = m_textureDetailCombo->currentIndex();
    s->ObjectDetail = m_objectDetailCombo->currentIndex();
    s->ShowScenes = m_szenenCheckBox->isChecked();
    s->MusicVolume = m_musicSlider->value() / 100.0f;
    s->MusicEnabled = !m_musicCheckBox->isChecked();
    s->SfxVolume = m_sfxSlider->value() / 100.0f;
    s->SfxEnabled = !m_sfxCheckBox->isChecked();
    s->saveSettings();
}

void OptionsForm::onCancelButtonClicked()
{
    Settings *s = Settings::instance();
    MusicPlayer *music = MusicPlayer::instance();
    music->audioOutput->setVolume(s->MusicVolume);
    // Read once so music is started or stopped only where it differs from the setting; a piece
    // already playing is not restarted.
    const bool playing = music->mediaObject->state() == Phonon::PlayingState;
    if (s->MusicEnabled && !playing)
        music->play(0);
    else if (!s->MusicEnabled && playing)
        music->mediaObject->stop();
    // The display refuses a mode it cannot set; nothing is reported.
    const DisplayMode wanted = s->wantedDisplayMode();
    if (s->currentDisplayMode() != wanted)
        s->applyDisplayMode(wanted);
}
