#pragma once

// The one program-wide mouse pointer: the default arrow or the hourglass.
namespace MousePointer {

enum Shape { Default, Hourglass };

void set(Shape shape);
Shape current();

}  // namespace MousePointer
