#pragma once

// Monthly instalment of a credit of summe cents at zinssatz percent a year
// over monate months: the interest of each month on the remaining debt,
// which falls in equal steps, spread evenly over the term. monate >= 1.
int computeMonatsrate(int summe, double zinssatz, int monate);

// Monthly leasing rate: the price less three times the down payment of
// prozent percent (of the whole euros), spread over the term. monate >= 1.
int computeLeasingrate(int prozent, int monate, int preis);
