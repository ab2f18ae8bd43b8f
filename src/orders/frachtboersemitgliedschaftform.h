#pragma once

#include "ui_frachtboersemitgliedschaftform.h"

#include <QWidget>

class FrachtboerseForm;

// The exchange's membership page: choose a tier, take it or cancel it.
class FrachtboerseMitgliedschaftForm : public QWidget, public Ui::FrachtboerseMitgliedschaftForm
{
    Q_OBJECT

public:
    explicit FrachtboerseMitgliedschaftForm(FrachtboerseForm *parent);

    // Sets the page from the membership state.
    void updateInfo();

    // Texts of the three tiers while choosing and while a member.
    static QString auswahlText(int stufe);
    static QString mitgliedText(int stufe);

public slots:
    void onAnlegenButtonClicked();
    void onKuendigenButtonClicked();
    void onLizenzartComboBoxIndexChanged(int index);
};
