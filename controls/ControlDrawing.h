#pragma once

#include "common/ui/FontContainer.h"
#include "controls/model/MatrixCellModel.h"

// What the owner-drawn controls draw with: the font cache, the matrix drawing options and the matrix theme.
// The options and theme are read at every paint, so a changed setting shows at the next one. The window that
// makes a control hands it the drawing of its window context (which outlives the control) when it constructs
// it. User-interface thread only.
class CControlDrawing
{
  public:
    CControlDrawing() = default;
    virtual ~CControlDrawing() = default;
    CControlDrawing(const CControlDrawing&) = delete;
    CControlDrawing& operator=(const CControlDrawing&) = delete;

    // The font cache; its fonts stay valid while the drawing lives.
    virtual CFontContainer& Fonts() const = 0;
    virtual MatrixDrawingOptions MatrixOptions() const = 0;
    virtual MatrixTheme MatrixColors() const = 0;
};

// A drawing of fixed options and theme (the defaults unless changed) over a font cache of its own.
class CFixedControlDrawing : public CControlDrawing
{
  public:
    CFontContainer& Fonts() const override { return m_fonts; }
    MatrixDrawingOptions MatrixOptions() const override { return m_options; }
    MatrixTheme MatrixColors() const override { return m_theme; }

    MatrixDrawingOptions m_options;
    MatrixTheme m_theme = GetDefaultMatrixTheme();

  private:
    mutable CFontContainer m_fonts;
};

// A drawing of the default options and theme for what is drawn outside any window (pictures made once, a
// window made before its context); it lives until the program ends.
const CControlDrawing& BuiltInControlDrawing();

// The drawing a control holds: the one its maker handed it at construction.
class CHandedDrawing
{
  public:
    explicit CHandedDrawing(const CControlDrawing& drawing) : m_pDrawing(&drawing) {}
    const CControlDrawing& Drawing() const { return *m_pDrawing; }

  private:
    const CControlDrawing* m_pDrawing;
};
