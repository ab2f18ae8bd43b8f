/*
 * Quotes text for the documents' HTML and style sheets and looks up city names.
 */
#include "office/documenttext.h"

#include "core/datenbank.h"

namespace DocumentText {

QString escaped(const QString &value)
{
    QString s = value.toHtmlEscaped();
    // Must follow toHtmlEscaped(), which would turn the "&" of "&#35;" into "&amp;".
    s.replace(QLatin1Char('#'), QLatin1String("&#35;"));
    return s;
}

void substitute(QString &html, const QString &placeholder, const QString &value)
{
    html.replace(placeholder, escaped(value));
}

QString cssUrl(const QString &path)
{
    QString p = path;
    // Backslashes come first; otherwise those added before the quotes would be doubled too.
    p.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    p.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("url(\"") + p + QStringLiteral("\")");
}

QString stadtName(int stadtId)
{
    const auto it = Datenbank::stadt.constFind(stadtId);
    return it == Datenbank::stadt.constEnd() ? QString() : it->name;
}

} // namespace DocumentText
