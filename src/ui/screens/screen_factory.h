#pragma once

#include <QString>

class QWidget;

// Creates the screen of a page name (every route's screen is built without arguments).
QWidget *createScreen(const QString &pageName);
