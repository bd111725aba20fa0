/*
 * Wraps a task record in drag data under its own MIME type, with the title as the payload; taskOf
 * returns the record only from such data.
 */
#include "ui/screens/project/task_mime_data.h"

TaskMimeData::TaskMimeData(ProjectTaskPtr task)
    : m_task(std::move(task))
{
    setData(QString::fromLatin1(kMimeType), m_task ? m_task->title.toUtf8() : QByteArray());
}

ProjectTaskPtr TaskMimeData::taskOf(const QMimeData *mime)
{
    const auto *data = qobject_cast<const TaskMimeData *>(mime);
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeType)))
        return nullptr;
    return data->task();
}
