#pragma once

#include <QWidget>

// A Material 3 badge: a small dot, or a label ("12", "+99") on a pill 16 high, in the error
// colour with its on-colour. As a widget it sits on its own; paint() draws one at the corner of
// an icon for components that paint their icons themselves.
class MaterialBadge : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialBadge(const QString &label = QString(), QWidget *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);

    QSize sizeHint() const override;

    // The badge's rectangle for an icon at `icon` (at its top end corner, mirrored RTL).
    static QRectF badgeRect(const QRectF &icon, const QString &label, bool rightToLeft);
    // Paints the badge of `label` (a dot when empty) in `rect`.
    static void paint(QPainter &painter, const QRectF &rect, const QString &label);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
};
