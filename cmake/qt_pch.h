// Precompiled Qt headers shared by the Qt-based targets.
#pragma once
#ifdef __cplusplus
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QHash>
#include <QtCore/QVariant>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QBoxLayout>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#endif
