#pragma once

// Which way the car of the drag-over-the-finish-line demonstration points. Its picture points
// up; 0 turns it by -90 degrees, 1 by 90 and 3 by 180; any other value leaves it as it is.
enum class CarFacingDirection : int { Left = 0, Right = 1, Up = 2, Down = 3 };
