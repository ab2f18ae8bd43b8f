/*
 * Declares the calculator page, whose whole calculation state is two accumulators, their pending
 * operators and one input flag.
 */
#pragma once

#include <QWidget>

#include "ui_pdarechner.h"

class PdaFrame;

// The organiser's pocket calculator: multiplication and division bind
// before addition and subtraction; the display is the current operand.
class PdaRechner : public QWidget, public Ui::PdaRechner
{
    Q_OBJECT

public:
    explicit PdaRechner(PdaFrame *frame);

    double memoryValue = 0;
    // Sum of the finished terms; it counts only while pendingAdditive is set.
    double runningSum = 0;
    // Product so far of the current term; it counts only while pendingMultiplicative is set.
    double runningFactor = 0;
    // Operator waiting for its right operand, "+" or "-"; empty means none.
    QString pendingAdditive;
    QString pendingMultiplicative;
    // True when the next digit starts a new number instead of extending the display.
    bool expectingOperand = true;

    void enterDigit(int d);
    void enterAdditiveOperator(const QString &op);
    void enterMultiplicativeOperator(const QString &op);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void digitClicked();
    void unaryOperatorClicked();
    void additiveOperatorClicked();
    void multiplicativeOperatorClicked();
    void equalClicked();
    void pointClicked();
    void changeSignClicked();
    void backspaceClicked();
    void clear();
    void clearAll();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();

private:
    bool applyOperator(double operand, const QString &op);
    void showError();
    double display() const;
    void showValue(double value);
    QString senderText() const;
};
