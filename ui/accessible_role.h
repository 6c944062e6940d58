#pragma once
// Qt tells a screen reader that a plain widget is a "filler", whatever it shows. These
// widgets say what they are: a window of its own, or a chart.

#include <QAccessible>

class QWidget;

// The widget is read as role, with its name and description as set on it (a window's
// name being its title). Called before its name or title is set: once a screen reader
// has heard of the widget, its role stays.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
