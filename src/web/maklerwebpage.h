#pragma once

#include "web/webpage.h"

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
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;

private:
    int m_categoryNumber = 0;
};
