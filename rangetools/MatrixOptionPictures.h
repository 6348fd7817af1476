#pragma once

// Registers the drawn pictures of the matrix drawing options' tips (bitmaps 284 to 295: three drawing
// methods, two directions, four corner numbers, three text methods) and the information icon (4283).
// Idempotent.
void RegisterMatrixOptionPictures();
