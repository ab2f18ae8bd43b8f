#pragma once

#include "finance/bank.h"

// The company's business account.
class Geschaeftsbank : public Bank
{
    Q_OBJECT

public:
    explicit Geschaeftsbank(QObject *parent = nullptr);
    // 10000000, 5000000 or 2500000 cents by difficulty 0, 1, 2.
    void initKontostand() override;

protected:
    const char *name() const override { return "Geschaeftsbank"; }
};
