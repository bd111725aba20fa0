/*
 * Builds the row of code boxes. Each box is linked to the box before it for Backspace, and every
 * box's pasted code is routed to fill. Accessible names are set at construction and again on each
 * locale change.
 */
#include "ui/widgets/auth/code_boxes.h"

#include "core/localization.h"
#include "ui/widgets/auth/code_box.h"

#include <QHBoxLayout>

CodeBoxes::CodeBoxes(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    CodeBox *previous = nullptr;
    for (int i = 0; i < CodeBox::kCodeLength; ++i) {
        auto *box = new CodeBox(this);
        // An ignored horizontal policy with zero minimum lets the equal stretch factors give every
        // box the same share, however narrow the row.
        box->setMinimumWidth(0);
        box->setMinimumHeight(48);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        box->setPrevious(previous);
        connect(box, &CodeBox::codePasted, this, &CodeBoxes::fill);
        row->addWidget(box, 1);
        m_boxes << box;
        previous = box;
    }
    nameBoxes();
    connect(&Localization::instance(), &Localization::localeChanged, this, &CodeBoxes::nameBoxes);
}

void CodeBoxes::nameBoxes()
{
    const QString count = QString::number(m_boxes.size());
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setAccessibleName(trKey("forms.codeDigit", {QString::number(i + 1), count}));
}

QString CodeBoxes::code() const
{
    QString digits;
    for (const CodeBox *box : m_boxes)
        digits += box->text();
    return digits;
}

void CodeBoxes::fill(const QString &code)
{
    // A code whose length differs from the number of boxes is dropped.
    if (code.size() != m_boxes.size())
        return;
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(code.mid(i, 1));
    // As if the last digit had been typed: the focus goes on to the control after the row.
    m_boxes.last()->setFocus(Qt::OtherFocusReason);
    m_boxes.last()->moveFocusOn();
}
