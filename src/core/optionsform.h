#pragma once

#include "ui_optionsform.h"

#include <QFrame>

class MenuForm;

// The player's options. Display mode, volumes, the music switch and the
// game speed act at once; "OK" stores everything and writes the settings
// file, "Abbrechen" undoes the music and the display mode.
class OptionsForm : public QFrame, public Ui::OptionsForm
{
    Q_OBJECT

public:
    explicit OptionsForm(MenuForm *menu);

public slots:
    void onGeschwindigkeitSliderMoved(int value);
    void onMusicSliderMoved(int value);
    void onMusicCheckBoxStateChanged(int state);
    void onSfxSliderMoved(int value);
    void onSfxCheckBoxStateChanged(int state);
    void onVideoModeComboIndexChanged(int index);
    void onAntialiasingCheckBoxStateChanged(int state);
    void onOpenGLCheckBoxStateChanged(int state);
    void onSzenenCheckBoxStateChanged(int state);
    void onOkButtonClicked();
    void onCancelButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
};
