#pragma once

#include "web/webpage.h"

class MaklerWebPage;

// What the page's script may call: the one setter, nothing of the page.
class MaklerScript
{
    Q_GADGET

public:
    explicit MaklerScript(MaklerWebPage *page) : m_page(page) {}
    Q_INVOKABLE void setCategory(int categoryNumber);

private:
    MaklerWebPage *m_page;
};

// The estate agent's site. Its script names the category (0 all, 1..3 one
// category) before the form is created.
class MaklerWebPage : public WebPage
{
    Q_OBJECT

public:
    MaklerWebPage();

    int categoryNumber() const { return m_categoryNumber; }

public slots:
    // A number outside 0..3 shows all homes.
    void setCategory(int categoryNumber);

protected:
    QObject *createForm(const QString &classid) override;

private:
    int m_categoryNumber = 0;
    MaklerScript m_script{this};
};
