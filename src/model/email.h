#pragma once

#include <QList>
#include <QtGlobal>
#include <QString>
#include <optional>

// A mail label: its name and colour.
struct Label
{
    QString name;
    quint32 color = 0; // ARGB

    bool operator==(const Label &) const = default;
};

// One message of the demonstration mailbox. The sender of a thread names its participants and
// the message count ("me, Ana (7)"); the preview is the start of the body; the time is already
// formatted for display ("Mar 6", "5:01 am").
struct Email
{
    QString sender;
    QString subject;
    QString preview;
    QString time;
    bool read = false;
    bool starred = false;
    std::optional<Label> label;
};

// The ten messages of the demonstration mailbox, in list order; the texts are literal English.
const QList<Email> &mockEmails();
