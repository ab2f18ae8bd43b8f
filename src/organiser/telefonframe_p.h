#pragma once

// Shared by TelefonFrame's source files; nothing else includes it.

#include <QString>

inline const QString Dialoge = QStringLiteral("./dialogs/");
