/*
 * Builds the demonstration mailbox. Small helpers turn UTF-8 literals into Label and Email values,
 * makeMockEmails lists the ten messages, and mockEmails caches that list in a function-local
 * static.
 */
#include "model/email.h"

namespace {

// Decodes the name as UTF-8 and stores the colour unchanged as the ARGB value of the Label.
Label label(const char *name, quint32 color)
{
    return Label {QString::fromUtf8(name), color};
}

// Every text is decoded as UTF-8 because each preview starts with an en dash, which Latin-1 cannot
// hold. When no tag is passed, the message gets no label.
Email email(const char *sender, const char *subject, const char *preview, const char *time,
            bool read, bool starred, std::optional<Label> tag = std::nullopt)
{
    return Email {QString::fromUtf8(sender),
                  QString::fromUtf8(subject),
                  QString::fromUtf8(preview),
                  QString::fromUtf8(time),
                  read,
                  starred,
                  tag};
}

// List order is display order. The time strings are display text only, so the list is not in time
// order ("Mar 7" comes before "Feb 28").
QList<Email> makeMockEmails()
{
    return {
        email("Nadia Brooks", "Hello",
              "– Just wanted to say hi and see how the new office is working out for you...",
              "Mar 6", false, true),
        email("me, Tomas Reyes (7)", "Freelance",
              "– Thanks for the estimate. Could you start on the landing page next week...",
              "Mar. 6", true, false, label("Freelance", 0xFFFFCC80)),
        email("Brightline Studio", "Your weekly design digest",
              "– Ten layouts we loved this week, a colour study and a short interview...", "Mar 7",
              false, false),
        email("Helpdesk Team", "Support",
              "– Your ticket about the export button has been answered. Please let us know...",
              "Mar 4", true, false, label("Support", 0xFF90CAF9)),
        email("Maya Lindqvist", "Photos from Saturday",
              "– I finally sorted the pictures from the picnic, here is the whole album...",
              "Feb 28", false, false, label("Social", 0xFF4FC3F7)),
        email("Orchard Cloud", "Your storage plan renews soon",
              "– Your plan renews on March 15. No action is needed if you want to keep...",
              "Feb 28", true, false),
        email("Mum", "Sunday dinner",
              "– Dad is making his lasagne again, bring the kids and come early if you can...",
              "5:01 am", false, false, label("Family", 0xFFA5D6A7)),
        email("Kestrel Payments", "Receipt for your order",
              "– We received your payment of 48.00. Keep this message for your records...", "Mar 8",
              true, false),
        email("Owen Fairley", "Notes from the planning call",
              "– Here are the action points we agreed on, with owners and rough dates...", "Mar 8",
              true, false),
        email("me, Priya, Jonas (3)", "Climbing on Thursday?",
              "– The new wall opens on Thursday evening, who is in? We could grab food...",
              "Feb 27", false, false, label("Friends", 0xFFEF9A9A)),
    };
}

} // namespace

// The list is built on the first call only and returned by const reference. Every caller therefore
// shares one list, which lives until the program exits.
const QList<Email> &mockEmails()
{
    static const QList<Email> emails = makeMockEmails();
    return emails;
}
