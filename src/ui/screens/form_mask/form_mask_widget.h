#pragma once

#include <QList>
#include <QWidget>

class LabeledTextField;

// Seven masked inputs (dates, a repeated digit run, a code, a date and time, an IP address and
// an e-mail address), each with its example line under it and as its tooltip. Nothing is
// checked or submitted.
class FormMaskWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FormMaskWidget(QWidget *parent = nullptr);

    const QList<LabeledTextField *> &fields() const { return m_fields; }

private:
    QList<LabeledTextField *> m_fields;
};
