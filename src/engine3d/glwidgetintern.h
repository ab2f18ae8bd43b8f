#pragma once

#include <QString>
#include <QTime>

// Shared by the cut-scene player (glwidget.cpp) and its starters
// (glwidgetszenen.cpp).
namespace GLWidgetIntern {

bool showScenes();
// One of n numbered variants of a scene stem, drawn from the game's generator.
QString variant(const char *stem, int n);
// The background of a road family for the hour, set a or b drawn where there are two.
QString background(const QString &family, bool twoSets, QTime time);

} // namespace GLWidgetIntern
