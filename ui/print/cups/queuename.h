#pragma once

#include <QByteArray>
#include <QString>

// Whether `name` can name a queue of the print service, as the service itself checks the names it
// takes: at most 127 bytes, none of them a control character, a space, '/' or '#', and not "."
// or "..", which a path would read as a folder. A name the service gives that is none is not
// put into a request.
bool isQueueName(const QString& name);

// The path of queue `name` on the print service, "/printers/" and the name with every byte but
// letters, digits and "-._~" percent-encoded. Only for a name isQueueName() takes.
QByteArray queuePath(const QString& name);
