#pragma once

#include "ui/style/material_icon.h"

#include <QWidget>
#include <functional>

namespace quillary {
struct ThemeData;
}

// A Material icon of a fixed size whose colour is read from the installed theme at paint time.
class ThemedIcon : public QWidget
{
    Q_OBJECT

public:
    using ColorFn = std::function<QColor(const quillary::ThemeData &)>;

    ThemedIcon(const QString &name, int size, ColorFn color,
               MaterialIcon::Variant variant = MaterialIcon::Variant::filled,
               QWidget *parent = nullptr);

    QString name() const { return m_name; }
    QColor color() const;
    // Its fixed size (layouts that place it by its hint give it that).
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    ColorFn m_color;
    MaterialIcon::Variant m_variant;
};
