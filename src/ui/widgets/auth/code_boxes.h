#pragma once

#include <QList>
#include <QWidget>

class CodeBox;

// The row of six equally wide one-digit boxes of a verification code, 8 apart. Pasting a six-digit
// code into any box fills all six and moves the focus past the row. Each box is named by its
// place in the code ("Digit 1 of 6") in the interface language.
class CodeBoxes : public QWidget
{
    Q_OBJECT

public:
    explicit CodeBoxes(QWidget *parent = nullptr);

    const QList<CodeBox *> &boxes() const { return m_boxes; }
    // The digits typed so far, box by box.
    QString code() const;
    void fill(const QString &code);

private:
    void nameBoxes();

    QList<CodeBox *> m_boxes;
};
