#include "common/SettingKeys.h"
#include "controls/PPHtmlDrawerMatrix.h"
#include "controls/PPMessageBox.h"
#include "controls/model/MatrixCellModel.h"
#include "sharedobjects/WindowApp.h"

void CWindowApp::InstallControlHooks()
{
    InstallHtmlMessageBox();
    InstallHtmlMatrixCells();

    SetMatrixDrawingOptionsSource([this] {
        MatrixDrawingOptions options;
        options.nDrawingMethod = m_nDrawingMethod;
        options.nDrawingDirection = m_nDrawingDirection;
        options.nTextDrawingMethod = m_nTextDrawingMethod;
        options.crTDM1Color = m_crTDM1Color;
        options.crTDM2Color1 = m_crTDM2Color1;
        options.crTDM2Color2 = m_crTDM2Color2;
        options.crTDM2Color3 = m_crTDM2Color3;
        options.crTDM3Color1 = m_crTDM3Color1;
        options.crTDM3Color2 = m_crTDM3Color2;
        return options;
    });

    // The theme setting is read on every call, so a theme chosen in any window shows at the next paint.
    SetMatrixThemeSource([this] { return m_windowContext.CurrentMatrixTheme(); });
}
