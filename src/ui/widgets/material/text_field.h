#pragma once

#include "ui/style/value_animator.h"

#include <QIcon>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>

class DecoratedLineEdit;

// A Material text field: a line edit inside the theme's input decoration (filled, outlined or
// underlined), with a floating label, hint, helper or error text, prefix and suffix icons and
// the theme's cursor colour.
class TextField : public QWidget
{
    Q_OBJECT

public:
    enum class Border { theme, outline, underline };

    explicit TextField(QWidget *parent = nullptr);

    QLineEdit *lineEdit() const;
    QString text() const;
    void setText(const QString &text);

    void setLabelText(const QString &text);
    QString labelText() const { return m_label; }
    void setHintText(const QString &text);
    void setHelperText(const QString &text);
    // A fixed error message; empty clears it.
    void setErrorText(const QString &text);
    // Checks every entry: returns the error message, or an empty string when the entry is fine.
    void setValidator(std::function<QString(const QString &)> validator);
    QString errorText() const;
    bool hasError() const { return !errorText().isEmpty(); }

    void setPrefixIcon(const QIcon &icon);
    void setSuffixIcon(const QIcon &icon);
    // The border kind, overriding the theme's; and whether the container is filled.
    void setBorder(Border border);
    void setFilled(std::optional<bool> filled);

    // Whether the label sits above the text (focused or not empty), animated 0..1.
    qreal labelFloat() const { return m_float.value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textChanged(const QString &text);
    // A click on the suffix icon.
    void suffixClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Geometry;
    Geometry geometry() const;
    void relayout();
    void refreshFloat(bool animate);
    bool outlined() const;
    bool filled() const;

    DecoratedLineEdit *m_edit;
    QString m_label;
    QString m_hint;
    QString m_helper;
    QString m_fixedError;
    QString m_validationError;
    std::function<QString(const QString &)> m_validator;
    QIcon m_prefix;
    QIcon m_suffix;
    Border m_border = Border::theme;
    std::optional<bool> m_filled;
    ValueAnimator m_float;
    bool m_hovered = false;
};
