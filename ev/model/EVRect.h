#pragma once

// A rectangle of the decision-tree diagram in plain integers (left and top inside, right and bottom
// outside), in unzoomed diagram units unless a caller says otherwise.
struct EVRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    bool operator==(const EVRect&) const = default;
};
