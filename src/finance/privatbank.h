#pragma once

#include "finance/bank.h"

// The player's private account.
class Privatbank : public Bank
{
    Q_OBJECT

public:
    explicit Privatbank(QObject *parent = nullptr);
    // 1000000, 500000 or 250000 cents by difficulty 0, 1, 2.
    void initKontostand() override;

protected:
    const char *name() const override { return "Privatbank"; }
};
