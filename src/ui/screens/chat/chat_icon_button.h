#pragma once

#include <QColor>
#include <QString>

class QToolButton;
class QWidget;

// An outlined-icon button of the chat's bars, named for assistive tools; in `color` when given,
// otherwise in the colour of where it sits. The chat's call, video and more buttons have no
// effect.
QToolButton *makeChatIconButton(const QString &icon, const QString &name, QWidget *parent,
                                const QColor &color = QColor());
