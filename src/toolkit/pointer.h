#pragma once

// The one program-wide mouse pointer: the default arrow or the hourglass.
namespace MousePointer {

enum Shape { Default, Hourglass };

void set(Shape shape);
Shape current();

}  // namespace MousePointer

// The hourglass while a handler works: set on construction, the arrow
// again when the handler leaves by whatever way.
class HourglassGuard {
public:
    HourglassGuard() { MousePointer::set(MousePointer::Hourglass); }
    ~HourglassGuard() { MousePointer::set(MousePointer::Default); }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;
};
