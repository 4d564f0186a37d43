#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

// Screen measures are twips: 1440 per inch, 15 per logical pixel at 96 dpi.
namespace Twips {

inline constexpr int perPixel = 15;

inline int toPixels(int twips) { return qRound(double(twips) / perPixel); }
inline int fromPixels(int pixels) { return pixels * perPixel; }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QSize size(int width, int height) { return QSize(toPixels(width), toPixels(height)); }
inline QPoint point(int left, int top) { return QPoint(toPixels(left), toPixels(top)); }

}  // namespace Twips
