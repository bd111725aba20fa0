/*
 * Implements the start-up prompts with modal message boxes; exec blocks each call until the user
 * answers, and no parent is passed because no window exists yet.
 */
#include "app/startup_prompt.h"

#include <QMessageBox>
#include <QPushButton>

void MessageBoxStartupPrompt::showAlreadyRunning()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quillary"),
                    QStringLiteral("Quillary is already running."), QMessageBox::Ok);
    box.setInformativeText(QStringLiteral("Switch to the open Quillary window, or close it and "
                                          "start Quillary again."));
    box.exec();
}

bool MessageBoxStartupPrompt::offerDefaults(const QString &what, const QString &error,
                                            const QString &consequence)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillary"), what);
    box.setInformativeText(error + QStringLiteral("\n\n") + consequence);
    QPushButton *start
        = box.addButton(QStringLiteral("Start with default settings"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Quit"), QMessageBox::RejectRole);
    // Enter picks starting with defaults.
    box.setDefaultButton(start);
    box.exec();
    // Only the start button gives true; Quit or any other way of closing the box means quit.
    return box.clickedButton() == start;
}

void MessageBoxStartupPrompt::showFatal(const QString &message)
{
    QMessageBox::critical(nullptr, QStringLiteral("Quillary"), message);
}
