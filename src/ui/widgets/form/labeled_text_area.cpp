/*
 * Builds a multi-line form field as one column: a label, a plain-text editor inside a
 * custom-painted outline box, and an error line. The box's paint state is set from two places:
 * showError sets the error flag, and the event filter on the editor sets the focused flag. Each
 * change is followed by update() so the box repaints. Edits in the editor are relayed as
 * valueChanged.
 */
#include "ui/widgets/form/labeled_text_area.h"

#include "ui/style/input_painter.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/field_error_line.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/material/themed_label.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

// The outlined text-field container painted around the editor.
class TextAreaOutline : public QWidget
{
public:
    using QWidget::QWidget;
    // Read by paintEvent each time the box paints; the owning field sets a flag and then calls
    // update().
    InputPainter::FieldState state;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A copy of the current theme, so the border type can be forced to outline for this box
        // alone without touching the shared theme.
        quillary::ThemeData local = Theme::current();
        local.inputDecorationTheme.borderType = quillary::FlexInputBorderType::outline;
        InputPainter::paintContainer(painter, local, QRectF(rect()).adjusted(1, 1, -1, -1), state);
    }
};

LabeledTextArea::LabeledTextArea(const QString &label, int lines, QWidget *parent)
    : FormField(parent)
    , m_label(new ThemedLabel(label, quillary::TextStyleRole::bodyMedium, this))
    , m_box(new TextAreaOutline(this))
    , m_editor(new QPlainTextEdit(m_box))
    , m_error(new FieldErrorLine(this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setBuddy(m_editor);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setTabChangesFocus(true);
    m_editor->setAccessibleName(label);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setAutoFillBackground(false);
    // The editor's focus changes are watched in eventFilter to switch the outline between its
    // focused and unfocused look.
    m_editor->installEventFilter(this);
    auto *inner = new QVBoxLayout(m_box);
    inner->setContentsMargins(12, 10, 12, 10);
    inner->addWidget(m_editor);
    const int lineHeight = m_editor->fontMetrics().lineSpacing();
    // The height fits exactly `lines` text lines. It adds the line spacing times `lines`, the
    // inner layout's 10-pixel top and bottom margins, the document margin on both sides, and 4
    // pixels. Example: 3 lines at spacing 17 with document margin 4 give 51 + 20 + 8 + 4 = 83.
    m_box->setFixedHeight(lines * lineHeight + 2 * 10
                          + 2 * int(m_editor->document()->documentMargin()) + 4);
    // Focus given to the field passes on to the editor.
    setFocusProxy(m_editor);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_label);
    column->addSpacing(FormMetrics::kLabelGap);
    column->addWidget(m_box);
    m_error->setIndent(16);
    column->addWidget(m_error);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { valueChanged(); });
}

QString LabeledTextArea::text() const
{
    return m_editor->toPlainText();
}

void LabeledTextArea::setText(const QString &text)
{
    m_editor->setPlainText(text);
}

void LabeledTextArea::setHint(const QString &hint)
{
    m_editor->setPlaceholderText(hint);
}

QWidget *LabeledTextArea::focusTarget() const
{
    return m_editor;
}

void LabeledTextArea::showError(const QString &message)
{
    m_error->setMessage(message);
    // An empty message clears the error look; any other text sets it.
    m_box->state.error = !message.isEmpty();
    m_box->update();
}

bool LabeledTextArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Only the editor's own focus events change the outline; every event still goes on to
        // FormField's filter afterwards.
        m_box->state.focused = event->type() == QEvent::FocusIn;
        m_box->update();
    }
    return FormField::eventFilter(watched, event);
}
