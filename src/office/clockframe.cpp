/*
 * Shows the game's time, date and weekday and lets the player skip weeks, days and hours. The
 * game's signals and the three spin boxes all end in showTarget(), so the previewed end moves
 * along with the running clock. The forward button zeroes the boxes and opens page 1 of the stack;
 * the second button runs the game up to target() and returns to page 0.
 */
#include "office/clockframe.h"

#include "core/game.h"
#include "office/gameform.h"
#include "office/officeresources.h"

#include <QLocale>
#include <QMouseEvent>

ClockFrame::ClockFrame(GameForm *parent) : QFrame(parent), m_gameForm(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    // Fills date and weekday at once; the time label keeps the form's text until the first
    // signalTimeChanged.
    onDayChanged();
    if (Game *g = Game::instance()) {
        connect(g, &Game::signalTimeChanged, this, &ClockFrame::onTimeChanged);
        connect(g, &Game::signalDayChanged, this, &ClockFrame::onDayChanged);
    }
    connect(m_closeButton, &QPushButton::clicked, this, &ClockFrame::onCloseButtonClicked);
    connect(m_forwardButton, &QPushButton::clicked, this, &ClockFrame::onForwardButtonClicked);
    connect(m_vorspulenButton, &QPushButton::clicked, this, &ClockFrame::onVorspulenButtonClicked);
    connect(m_wochenSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ClockFrame::onWochenSpinBoxValueChanged);
    connect(m_tageSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ClockFrame::onTageSpinBoxValueChanged);
    connect(m_stundenSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ClockFrame::onStundenSpinBoxValueChanged);
    if (parent)
        connect(this, &ClockFrame::signalEntered, parent, &GameForm::onClearCollision);
}

QDateTime ClockFrame::targetFrom(const QDateTime &from, int wochen, int tage, int stunden)
{
    // Example: 2 weeks, 3 days and 5 hours from 1 March, 10:00 add 14 + 3 days and 18000 seconds,
    // which gives 18 March, 15:00.
    return from.addDays(7 * wochen).addDays(tage).addSecs(3600 * stunden);
}

QDateTime ClockFrame::target() const
{
    Game *g = Game::instance();
    // Without a game the result is invalid, and showTarget() then leaves its label as it was.
    if (!g)
        return QDateTime();
    return targetFrom(g->currentDateTime(), m_wochenSpinBox->value(), m_tageSpinBox->value(),
                      m_stundenSpinBox->value());
}

void ClockFrame::showTarget()
{
    const QDateTime t = target();
    if (t.isValid())
        m_newDateTimeLabel->setText(t.toString(QStringLiteral("dd.MM.yyyy, hh:mm")));
}

void ClockFrame::onTimeChanged()
{
    if (Game *g = Game::instance())
        m_timeLabel->setText(g->uhrzeit.toString(QStringLiteral("hh:mm")));
    showTarget();
}

void ClockFrame::onDayChanged()
{
    if (Game *g = Game::instance()) {
        // Day and month names from the German locale, whatever the system's.
        const QLocale de(QLocale::German, QLocale::Germany);
        m_dateLabel->setText(de.toString(g->datum, QStringLiteral("dd. MMMM yyyy")));
        m_dayLabel->setText(de.toString(g->datum, QStringLiteral("dddd")).toUpper());
    }
    showTarget();
}

void ClockFrame::onForwardButtonClicked()
{
    m_wochenSpinBox->setValue(0);
    m_tageSpinBox->setValue(0);
    m_stundenSpinBox->setValue(0);
    // setValue() signals only a real change, so boxes that already stood at 0 would leave an old
    // preview on the label.
    showTarget();
    m_waitLabel->hide();
    m_stackedWidget->setCurrentIndex(1);
}

void ClockFrame::onVorspulenButtonClicked()
{
    // Nothing to skip: the page closes and the game is left untouched.
    if (m_wochenSpinBox->value() == 0 && m_tageSpinBox->value() == 0
        && m_stundenSpinBox->value() == 0) {
        m_stackedWidget->setCurrentIndex(0);
        return;
    }
    Game *g = Game::instance();
    if (g) {
        // Taken before the game runs on, because target() counts from the current game time and
        // would move ahead with it.
        const QDateTime t = target();
        m_waitLabel->show();
        // Paints the wait label immediately. A merely scheduled paint could come after
        // fastForward() has returned and the label is hidden again.
        repaint();
        g->resume();
        g->fastForward(t, true);
        m_waitLabel->hide();
        onDayChanged();
        onTimeChanged();
    }
    m_stackedWidget->setCurrentIndex(0);
}

void ClockFrame::onCloseButtonClicked()
{
    close();
}

void ClockFrame::onWochenSpinBoxValueChanged(int)
{
    showTarget();
}

void ClockFrame::onTageSpinBoxValueChanged(int)
{
    showTarget();
}

void ClockFrame::onStundenSpinBoxValueChanged(int)
{
    showTarget();
}

void ClockFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

void ClockFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void ClockFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void ClockFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
