/*
 * Builds a plain QTableWidget and hands it the given parent.
 */
#include "fleet/fuhrparktablewidget.h"

FuhrparkTableWidget::FuhrparkTableWidget(QWidget *parent) : QTableWidget(parent) {}
