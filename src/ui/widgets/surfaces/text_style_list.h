#pragma once

#include <QWidget>

class ThemedLabel;

// The fifteen styles of the theme's text theme (or primary text theme), each line in its own
// style and colour and named with its size ("Display Large (57.0)"), then the font name after
// "Font: ". The sizes and the font follow the theme.
class TextStyleList : public QWidget
{
    Q_OBJECT

public:
    explicit TextStyleList(bool primary, QWidget *parent = nullptr);

    bool isPrimary() const { return m_primary; }
    QList<ThemedLabel *> lines() const { return m_lines; }

private:
    void refresh();

    bool m_primary;
    QList<ThemedLabel *> m_lines;
};
