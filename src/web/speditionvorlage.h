#pragma once

#include <QString>
#include <QTextEdit>

// The company website's pages: a template of the site filled with the
// running game's data, placeholders replaced case-sensitively everywhere.
namespace SpeditionVorlage {

// Player and game text made safe for the pages (escaped, "#" too, so a
// later placeholder cannot match inside it).
QString text(const QString &s);
// Reads the template and replaces each (placeholder, fragment) pair in
// order; false (and the edit left empty) when the template cannot be read.
bool fill(QTextEdit *edit, const QString &vorlage, const QList<QPair<QString, QString>> &ersetzungen);
// The style the three text pages share (transparent, the site's scroll bar).
void styleTextEdit(QTextEdit *edit);

QString standorte();
QString jobs();
QString neueFilialen();
QString auszeichnungen();

} // namespace SpeditionVorlage
