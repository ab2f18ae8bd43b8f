#pragma once

#include "web/webpage.h"

// The travel agency's site; its script names the trip before the form is created.
class ReisebueroWebPage : public WebPage
{
    Q_OBJECT

public:
    ReisebueroWebPage();

    int reiseNummer() const { return m_reiseNummer; }

public slots:
    void setReisenummer(int reiseNummer);

protected:
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;

private:
    int m_reiseNummer = -1;  // no trip until the script names one
};
