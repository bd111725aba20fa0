// Precompiled Qt Core headers for targets that do not link Qt Gui.
#pragma once
#ifdef __cplusplus
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#endif
