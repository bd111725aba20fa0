#pragma once

#include "tests/ui/screens/screen_test_support.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QLineEdit>
#include <QTest>

// Form screens: fields found by their label, typed into like a user would, and the message of
// the snack bar shown on the screen's window.
class FormScreenTest : public ScreenTest
{
protected:
    static LabeledTextField *fieldIn(QWidget *root, const QString &label)
    {
        for (LabeledTextField *f : root->findChildren<LabeledTextField *>()) {
            if (f->label()->text() == label)
                return f;
        }
        ADD_FAILURE() << "no field " << label.toStdString();
        return nullptr;
    }

    static void type(LabeledTextField *field, const QString &text)
    {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }

    QString snack() const
    {
        SnackBar *bar = SnackBar::of(window());
        return bar ? bar->text() : QString();
    }

    void dismissSnack()
    {
        if (SnackBar *bar = SnackBar::of(window()))
            bar->dismiss();
        settle(600);
    }
};
