#pragma once

#include "web/webpage.h"

class ReisebueroWebPage;

// What the page's script may call: the one setter, nothing of the page.
class ReisebueroScript
{
    Q_GADGET

public:
    explicit ReisebueroScript(ReisebueroWebPage *page) : m_page(page) {}
    Q_INVOKABLE void setReisenummer(int reiseNummer);

private:
    ReisebueroWebPage *m_page;
};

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
    QObject *createForm(const QString &classid) override;

private:
    int m_reiseNummer = -1;  // no trip until the script names one
    ReisebueroScript m_script{this};
};
