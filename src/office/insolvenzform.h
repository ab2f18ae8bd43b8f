/*
 * A form for a letter made from a template: the static render works on its arguments alone, while
 * fill takes the values from the running game.
 */
#pragma once

#include <QDate>
#include <QWidget>

#include "ui_insolvenzform.h"

class GameForm;

// The insolvency court's notice shown at game over.
class InsolvenzForm : public QWidget, public Ui::InsolvenzForm
{
    Q_OBJECT

public:
    // Both paths are resolved through Paths::data before use.
    static constexpr const char *TemplatePath = "./templates/insolvenz_01.html";
    static constexpr const char *StampPath = "./templates/insolvent_stempel_quer.png";

    explicit InsolvenzForm(GameForm *parent);

    static QString render(const QString &templ, const QDate &heute, const QString &stadt,
                          const QString &firma, const QString &name);
    void fill();

private:
    GameForm *m_gameForm;
};
