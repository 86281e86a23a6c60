#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

// SVG pictures drawn to images: the picture's own shape scaled to fit the size asked for. A window
// can have its pictures drawn ahead on a worker thread while it is still being built, so its first
// paint only copies them.
namespace SvgPictures {

struct Request
{
    QString path;
    QSize size; // in device pixels
};

// Starts drawing these, one after the other, on a worker thread.
void drawAhead(std::vector<Request> requests);

// The picture at this size: taken from a drawing ahead of the same file and size, waiting for it
// to finish, or else drawn here. A null image when the file holds no picture.
QImage drawn(const QString &path, QSize size);

} // namespace SvgPictures
