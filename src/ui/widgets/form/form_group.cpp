#include "ui/widgets/form/form_group.h"

#include "ui/widgets/form/form_field.h"

FormGroup::FormGroup(QObject *parent)
    : QObject(parent)
{ }

void FormGroup::add(FormField *field)
{
    m_fields << field;
}

void FormGroup::remove(FormField *field)
{
    m_fields.removeAll(field);
}

QList<FormField *> FormGroup::fields() const
{
    QList<FormField *> out;
    for (const QPointer<FormField> &field : m_fields) {
        if (field)
            out << field.data();
    }
    return out;
}

bool FormGroup::validate()
{
    bool valid = true;
    FormField *firstInvalid = nullptr;
    for (FormField *field : fields()) {
        if (!field->validate()) {
            valid = false;
            if (!firstInvalid)
                firstInvalid = field;
        }
    }
    if (firstInvalid && firstInvalid->focusTarget())
        firstInvalid->focusTarget()->setFocus(Qt::OtherFocusReason);
    return valid;
}

QList<FormField *> FormGroup::invalidFields() const
{
    QList<FormField *> out;
    for (FormField *field : fields()) {
        if (!field->errorText().isEmpty())
            out << field;
    }
    return out;
}

QList<QWidget *> FormGroup::focusTargets() const
{
    QList<QWidget *> out;
    for (FormField *field : fields())
        out << field->focusTarget();
    return out;
}

namespace {
// `widget` and the widgets around it that hand their focus on to it (a labelled field and its
// text field around the editor), outermost first.
QList<QWidget *> compoundOf(QWidget *widget)
{
    QList<QWidget *> nodes {widget};
    for (QWidget *p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        QWidget *proxy = p->focusProxy();
        while (proxy && proxy->focusProxy())
            proxy = proxy->focusProxy();
        if (proxy != widget)
            break;
        nodes.prepend(p);
    }
    return nodes;
}
} // namespace

namespace FormFocus {
void chain(const QList<QWidget *> &widgets)
{
    // The order is set on whole fields: moving only an editor would leave its field (which hands
    // the focus on to the editor) behind at the old place in the chain, and Tab arriving there
    // would be sent back into the field. Tab order is only set between widgets that take the
    // focus, so a field borrows its editor's policy for the while (a policy set on a field is
    // passed on to its editor: the editor's own is put back last).
    QList<QWidget *> order;
    QList<QPair<QWidget *, Qt::FocusPolicy>> saved;
    for (QWidget *widget : widgets) {
        const QList<QWidget *> nodes = compoundOf(widget);
        for (QWidget *node : nodes)
            saved.append({node, node->focusPolicy()});
        const Qt::FocusPolicy policy = widget->focusPolicy();
        for (QWidget *node : nodes)
            if (node->focusPolicy() == Qt::NoFocus)
                node->setFocusPolicy(policy);
        order << nodes.constFirst();
    }
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    for (const auto &[node, policy] : std::as_const(saved))
        node->setFocusPolicy(policy);
}
} // namespace FormFocus
