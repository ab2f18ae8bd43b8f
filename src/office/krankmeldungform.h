#pragma once

#include <QDate>
#include <QWidget>

#include "ui_krankmeldungform.h"

class GameForm;

// The doctor's sick note shown when the player falls ill.
class KrankmeldungForm : public QWidget, public Ui::KrankmeldungForm
{
    Q_OBJECT

public:
    static constexpr const char *TemplatePath = "./templates/krankschreibung_spieler.htm";

    explicit KrankmeldungForm(GameForm *parent);

    // The filled template for an illness starting on `heute` (player text escaped).
    static QString render(const QString &templ, const QDate &heute, const QString &vorname,
                          const QString &nachname, const QString &stadt);
    // Fills the note for today of the running game.
    void fill();

private:
    GameForm *m_gameForm;
};
