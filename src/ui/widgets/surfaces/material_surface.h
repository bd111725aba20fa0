#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

namespace quillary {
struct ThemeData;
}

// A piece of Material: a rounded surface of a type (canvas or card) at an elevation, tinted and
// shadowed for it. The surface tint and the shadow colour are the theme's unless assigned; an
// assigned tint shows even where the theme removes elevation tint. A container for widgets:
// contents lie inside the surface, which leaves room for its shadow.
class MaterialSurface : public QWidget
{
    Q_OBJECT

public:
    enum class Type { canvas, card };

    explicit MaterialSurface(Type type = Type::canvas, qreal elevation = 0,
                             QWidget *parent = nullptr);

    Type type() const { return m_type; }
    qreal elevation() const { return m_elevation; }
    void setElevation(qreal elevation);
#ifndef Q_MOC_RUN
    // Assigned colours, as scheme roles (transparent: none).
    void setSurfaceTintRole(quillary::SchemeColor role);
    void setShadowRole(quillary::SchemeColor role);
#endif

    // Room around the surface for its shadow.
    static constexpr int kShadowRoom = 8;

protected:
    // What one paint draws.
    struct Look
    {
        QColor color;
        qreal radius = 0;
        QColor border; // invalid: none
        qreal elevation = 0;
        QColor tint;
        QColor shadow;
        bool tintAlways = false;
    };
    virtual Look look(const quillary::ThemeData &theme) const;
    // The tint and shadow this surface was given, else the theme's tint and `shadow`.
    void applyAssigned(const quillary::ThemeData &theme, Look &look, const QColor &shadow) const;

    void paintEvent(QPaintEvent *event) override;

private:
    Type m_type;
    qreal m_elevation;
    int m_tintRole = -1;
    int m_shadowRole = -1;
};
