/*
 * Evaluates input step by step with two accumulators: runningFactor for the product being built
 * and runningSum for the terms already finished. An operator is only remembered when entered and
 * is applied once its right operand is complete, which the next operator or equals signals. The
 * display text is itself the operand, so each step reads it back through display(). Buttons and
 * keys meet in the same enter functions, and a failed operation resets the whole calculation.
 */
#include "organiser/pdarechner.h"

#include "organiser/pdaframe.h"

#include <QKeyEvent>
#include <QtMath>

PdaRechner::PdaRechner(PdaFrame *frame) : QWidget(frame)
{
    setupUi(this);
    // Key presses reach keyPressEvent() only with focus, which this policy grants by click as well
    // as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    connect(m_kalenderButton, &QPushButton::clicked, frame, &PdaFrame::onKalenderButtonClicked);
    connect(m_notesButton, &QPushButton::clicked, frame, &PdaFrame::onNotesButtonClicked);
    // Digits and operators are recognised by their button's label, so changing a label in the form
    // changes what the button does.
    for (QPushButton *b : { m_zeroButton, m_oneButton, m_twoButton, m_threeButton, m_fourButton, m_fiveButton,
                            m_sixButton, m_sevenButton, m_eightButton, m_nineButton })
        connect(b, &QPushButton::clicked, this, &PdaRechner::digitClicked);
    connect(m_pointButton, &QPushButton::clicked, this, &PdaRechner::pointClicked);
    connect(m_changeSignButton, &QPushButton::clicked, this, &PdaRechner::changeSignClicked);
    connect(m_plusButton, &QPushButton::clicked, this, &PdaRechner::additiveOperatorClicked);
    connect(m_minusButton, &QPushButton::clicked, this, &PdaRechner::additiveOperatorClicked);
    connect(m_timesButton, &QPushButton::clicked, this, &PdaRechner::multiplicativeOperatorClicked);
    connect(m_divisionButton, &QPushButton::clicked, this, &PdaRechner::multiplicativeOperatorClicked);
    connect(m_equalButton, &QPushButton::clicked, this, &PdaRechner::equalClicked);
    for (QPushButton *b : { m_sqrtButton, m_powerButton, m_reciprocalButton })
        connect(b, &QPushButton::clicked, this, &PdaRechner::unaryOperatorClicked);
    connect(m_backspaceButton, &QPushButton::clicked, this, &PdaRechner::backspaceClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &PdaRechner::clear);
    connect(m_clearAllButton, &QPushButton::clicked, this, &PdaRechner::clearAll);
    connect(m_clearMemButton, &QPushButton::clicked, this, &PdaRechner::clearMemory);
    connect(m_readMemButton, &QPushButton::clicked, this, &PdaRechner::readMemory);
    connect(m_setMemButton, &QPushButton::clicked, this, &PdaRechner::setMemory);
    connect(m_addToMemButton, &QPushButton::clicked, this, &PdaRechner::addToMemory);
}

// sender() is set only while a slot runs in answer to a signal. Key input therefore passes its
// digit or operator to the enter functions directly.
QString PdaRechner::senderText() const
{
    auto *b = qobject_cast<QPushButton *>(sender());
    return b ? b->text() : QString();
}

double PdaRechner::display() const
{
    return m_calcLineEdit->text().toDouble(); // empty or "####" reads as 0
}

// Rounds to six significant digits, and later steps read this rounded text: 1 / 3 = shows
// 0.333333, and * 3 = then gives 0.999999.
void PdaRechner::showValue(double value)
{
    m_calcLineEdit->setText(QString::number(value, 'g', 6));
}

// Applies op to the accumulator it belongs to. It returns false only for a division by zero,
// before anything is changed.
bool PdaRechner::applyOperator(double operand, const QString &op)
{
    if (op == QLatin1String("+"))
        runningSum += operand;
    else if (op == QLatin1String("-"))
        runningSum -= operand;
    else if (op == QLatin1String("*"))
        runningFactor *= operand;
    else if (op == QLatin1String("/")) {
        if (operand == 0.0)
            return false;
        runningFactor /= operand;
    }
    return true;
}

// clearAll() writes "0" to the display, so the error mark has to be set after it. The next digit
// replaces the mark.
void PdaRechner::showError()
{
    clearAll();
    m_calcLineEdit->setText(QStringLiteral("####"));
}

// Adds a digit to the operand. The first digit after an operator or a result replaces the display,
// which until then still shows the old value.
void PdaRechner::enterDigit(int d)
{
    if (m_calcLineEdit->text() == QLatin1String("0") && d == 0)
        return;
    if (expectingOperand) {
        m_calcLineEdit->clear();
        expectingOperand = false;
    }
    m_calcLineEdit->setText(m_calcLineEdit->text() + QString::number(d));
}

void PdaRechner::digitClicked()
{
    enterDigit(senderText().toInt());
}

// A point that starts a new operand gives "0."; a second point in the same number is ignored.
void PdaRechner::pointClicked()
{
    if (expectingOperand)
        m_calcLineEdit->setText(QStringLiteral("0"));
    if (!m_calcLineEdit->text().contains(QLatin1Char('.')))
        m_calcLineEdit->setText(m_calcLineEdit->text() + QLatin1Char('.'));
    expectingOperand = false;
}

// Edits the text rather than the value, so "2.50" becomes "-2.50" with its last zero kept. Zero
// and "####" both read as 0 and stay as they are.
void PdaRechner::changeSignClicked()
{
    QString text = m_calcLineEdit->text();
    const double v = text.toDouble();
    if (v > 0.0)
        text.prepend(QLatin1Char('-'));
    else if (v < 0.0)
        text.remove(0, 1);
    m_calcLineEdit->setText(text);
}

// Works on the displayed operand at once and leaves pending operators waiting: 9 + 16 sqrt = takes
// the root 4 first and then gives 13. A negative root or the reciprocal of 0 ends in showError().
void PdaRechner::unaryOperatorClicked()
{
    const QString op = senderText();
    const double x = display();
    double r = 0;
    if (op == QLatin1String("sqrt")) {
        if (x < 0.0) {
            showError();
            return;
        }
        r = std::sqrt(x);
    } else if (op == QLatin1String("x^2")) {
        r = x * x;
    } else if (op == QLatin1String("1/x")) {
        if (x == 0.0) {
            showError();
            return;
        }
        r = 1.0 / x;
    }
    showValue(r);
    expectingOperand = true;
}

// Closes the current term before remembering op. In 2 + 3 * 4 - the last key finds * pending,
// makes the factor 3 * 4 = 12, then adds it to the sum 2 and shows 14, with - now pending.
void PdaRechner::enterAdditiveOperator(const QString &op)
{
    double x = display();
    if (!pendingMultiplicative.isEmpty()) {
        if (!applyOperator(x, pendingMultiplicative)) {
            showError();
            return;
        }
        showValue(runningFactor);
        x = runningFactor;
        runningFactor = 0;
        pendingMultiplicative.clear();
    }
    if (!pendingAdditive.isEmpty()) {
        if (!applyOperator(x, pendingAdditive)) {
            showError();
            return;
        }
        showValue(runningSum);
    } else {
        // The first term starts the sum, as there is nothing yet to combine it with.
        runningSum = x;
    }
    pendingAdditive = op;
    expectingOperand = true;
}

void PdaRechner::additiveOperatorClicked()
{
    enterAdditiveOperator(senderText());
}

// Works from left to right within a term and leaves any pending + or - untouched: 12 / 4 * shows
// 3, and a following 3 = gives 9.
void PdaRechner::enterMultiplicativeOperator(const QString &op)
{
    const double x = display();
    if (!pendingMultiplicative.isEmpty()) {
        if (!applyOperator(x, pendingMultiplicative)) {
            showError();
            return;
        }
        showValue(runningFactor);
    } else {
        runningFactor = x;
    }
    pendingMultiplicative = op;
    expectingOperand = true;
}

void PdaRechner::multiplicativeOperatorClicked()
{
    enterMultiplicativeOperator(senderText());
}

// Finishes the product first and the sum second: for 2 * 3 + 4 * 5 the sum holds 6, the factor
// becomes 20 and the result is 26. With nothing pending the displayed value is simply shown again.
void PdaRechner::equalClicked()
{
    double x = display();
    if (!pendingMultiplicative.isEmpty()) {
        if (!applyOperator(x, pendingMultiplicative)) {
            showError();
            return;
        }
        x = runningFactor;
        runningFactor = 0;
        pendingMultiplicative.clear();
    }
    if (!pendingAdditive.isEmpty()) {
        if (!applyOperator(x, pendingAdditive)) {
            showError();
            return;
        }
        pendingAdditive.clear();
    } else {
        runningSum = x;
    }
    showValue(runningSum);
    // The result lives on in the display alone, from where a following operator picks it up as its
    // left operand.
    runningSum = 0;
    expectingOperand = true;
}

// Only an operand being typed can be shortened, not a result. Deleting the last character leaves
// "0", which the next digit replaces.
void PdaRechner::backspaceClicked()
{
    if (expectingOperand)
        return;
    QString text = m_calcLineEdit->text();
    text.chop(1);
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        expectingOperand = true;
    }
    m_calcLineEdit->setText(text);
}

// Drops only the operand being typed; pending operators stay, so 7 + 5, clear, 3 = gives 10.
void PdaRechner::clear()
{
    if (expectingOperand)
        return;
    m_calcLineEdit->setText(QStringLiteral("0"));
    expectingOperand = true;
}

// Resets the whole calculation but leaves memoryValue alone.
void PdaRechner::clearAll()
{
    runningSum = 0;
    runningFactor = 0;
    pendingAdditive.clear();
    pendingMultiplicative.clear();
    m_calcLineEdit->setText(QStringLiteral("0"));
    expectingOperand = true;
}

void PdaRechner::clearMemory()
{
    memoryValue = 0;
}

void PdaRechner::readMemory()
{
    showValue(memoryValue);
    expectingOperand = true;
}

// Completes the pending calculation first, so 2 + 3 stores 5; the value kept is the rounded one on
// display.
void PdaRechner::setMemory()
{
    equalClicked();
    memoryValue = display();
}

// If the calculation fails, the display reads as 0 and the memory keeps its value.
void PdaRechner::addToMemory()
{
    equalClicked();
    memoryValue += display();
}

void PdaRechner::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Asterisk:
        enterMultiplicativeOperator(QStringLiteral("*"));
        break;
    case Qt::Key_Slash:
        enterMultiplicativeOperator(QStringLiteral("/"));
        break;
    case Qt::Key_Plus:
        enterAdditiveOperator(QStringLiteral("+"));
        break;
    case Qt::Key_Minus:
        enterAdditiveOperator(QStringLiteral("-"));
        break;
    case Qt::Key_Comma:
    case Qt::Key_Period:
        pointClicked();
        break;
    case Qt::Key_Backspace:
        backspaceClicked();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        equalClicked();
        break;
    default:
        // Qt's digit key codes are consecutive, so Key_7 - Key_0 is 7. Other keys go to the base
        // class, which lets the parent handle them.
        if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
            enterDigit(event->key() - Qt::Key_0);
        else
            QWidget::keyPressEvent(event);
        break;
    }
}
