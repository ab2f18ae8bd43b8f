#pragma once

#include <QFrame>

#include "ui_ablageuebersicht.h"

class AblageFrame;
class QAction;
class QTableWidgetItem;

// Page 0 of the mail tray window: the documents of the in or out tray.
class AblageUebersicht : public QFrame, public Ui::AblageUebersicht
{
    Q_OBJECT

public:
    explicit AblageUebersicht(AblageFrame *owner);

    // The filter entries of the in tray (true) or of the out tray.
    void fillFilterCombo(bool eingang);

    QAction *returnAction = nullptr;
    QAction *delAction = nullptr;
    AblageFrame *owner = nullptr;

public slots:
    void onFilterComboCurrentIndexChanged(int index);
    void onSelectionChanged();
    void onItemDoubleClicked(QTableWidgetItem *item);
    void onEinAusRadioButtonToggled(bool checked);
};
