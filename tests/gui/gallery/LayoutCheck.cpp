#include "tests/gui/gallery/LayoutCheck.h"

#include "analysis/FlopRankButton.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "controls/OwnerDrawnControl.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "controls/OwnerdrawedGraph.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedPlayabilityButton.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/ScrolledPage.h"
#include "controls/XHtmlTree.h"
#include "ev/ChildFormViewEV.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/ToolkitCalls.h"

#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/odcombo.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

namespace {

// Smallest height, in pixels of ink, of a drawn text's figures and capitals that can still be read.
constexpr int kMinTextHeight = 8;
// Pixels of a drawn text's box that may stand above or below its room (the font's leading).
constexpr int kLeadingAllowance = 2;
// Room a list header gives its title besides the text (the separator and the sort arrow's margin).
constexpr int kHeaderPadding = 8;
// Room a group box's frame takes from its caption at each end.
constexpr int kGroupCaptionPadding = 12;

std::string Utf8(const wxString& str)
{
    return std::string(str.utf8_str().data());
}

std::string Describe(wxWindow* pWindow)
{
    std::string str = Utf8(pWindow->GetClassInfo()->GetClassName());
    str += " " + std::to_string(pWindow->GetId());
    const wxString strLabel = pWindow->GetLabel();
    if (!strLabel.empty() && strLabel.length() < 80)
        str += " \"" + Utf8(strLabel) + "\"";
    return str;
}

std::string SizeText(const wxSize& size)
{
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// A text drawn by an owner-drawn control: where it stands, the clipping box it was drawn in and the font
// it was drawn in.
struct DrawnText
{
    wxString strText;
    wxRect rcText;
    bool bClipped = false;
    wxRect rcClip;
    wxFont font;
    bool bTurned = false; // turned by 90 degrees: its ink is not measured
};

// A picture drawn as the screen draws: a surface like the root window's, so that text gets the X screen's
// font options (its hinting snaps letters to whole pixels, and the figures of a small font may stand a pixel
// lower than in a memory picture), read back as 24-bit pixels. Empty where the toolkit's calls are missing.
wxImage DrawLikeTheScreen(const wxSize& size, const std::function<void(wxDC&)>& fnDraw)
{
    using GetRoot = void* (*)();
    using CreateSimilar = void* (*)(void* pWindow, int nContent, int nWidth, int nHeight);
    using CreateImage = void* (*)(int nFormat, int nWidth, int nHeight);
    using Create = void* (*)(void* pSurface);
    using Destroy = void (*)(void*);
    using SetSource = void (*)(void* pContext, void* pSurface, double x, double y);
    using GetData = unsigned char* (*)(void* pSurface);
    using GetStride = int (*)(void* pSurface);
    static const auto s_pGetRoot = FindToolkitCall<GetRoot>("gdk_get_default_root_window");
    static const auto s_pCreateSimilar = FindToolkitCall<CreateSimilar>("gdk_window_create_similar_surface");
    static const auto s_pCreateImage = FindToolkitCall<CreateImage>("cairo_image_surface_create");
    static const auto s_pCreate = FindToolkitCall<Create>("cairo_create");
    static const auto s_pDestroy = FindToolkitCall<Destroy>("cairo_destroy");
    static const auto s_pDestroySurface = FindToolkitCall<Destroy>("cairo_surface_destroy");
    static const auto s_pFlush = FindToolkitCall<Destroy>("cairo_surface_flush");
    static const auto s_pPaint = FindToolkitCall<Destroy>("cairo_paint");
    static const auto s_pSetSource = FindToolkitCall<SetSource>("cairo_set_source_surface");
    static const auto s_pGetData = FindToolkitCall<GetData>("cairo_image_surface_get_data");
    static const auto s_pGetStride = FindToolkitCall<GetStride>("cairo_image_surface_get_stride");
    if (!s_pGetRoot || !s_pCreateSimilar || !s_pCreateImage || !s_pCreate || !s_pDestroy ||
        !s_pDestroySurface || !s_pFlush || !s_pPaint || !s_pSetSource || !s_pGetData || !s_pGetStride ||
        !s_pGetRoot())
        return wxImage();
    constexpr int kColourContent = 0x1000; // CAIRO_CONTENT_COLOR
    constexpr int kRgb24 = 1;              // CAIRO_FORMAT_RGB24
    void* pSurface = s_pCreateSimilar(s_pGetRoot(), kColourContent, size.x, size.y);
    if (!pSurface)
        return wxImage();
    void* pContext = s_pCreate(pSurface);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pContext));
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        fnDraw(dc);
    }
    s_pDestroy(pContext);
    void* pImage = s_pCreateImage(kRgb24, size.x, size.y);
    void* pCopy = s_pCreate(pImage);
    s_pSetSource(pCopy, pSurface, 0, 0);
    s_pPaint(pCopy);
    s_pDestroy(pCopy);
    s_pFlush(pImage);
    wxImage image(size);
    const unsigned char* pData = s_pGetData(pImage);
    const int nStride = s_pGetStride(pImage);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const uint32_t nPixel = *reinterpret_cast<const uint32_t*>(pData + y * nStride + 4 * x);
            image.SetRGB(x, y, (nPixel >> 16) & 0xFF, (nPixel >> 8) & 0xFF, nPixel & 0xFF);
        }
    s_pDestroySurface(pImage);
    s_pDestroySurface(pSurface);
    return image;
}

// The box of the ink the text leaves when drawn in the font on white as the screen draws it, relative to the
// point it is drawn at; empty for a text that leaves none.
wxRect TextInk(const wxFont& font, const wxString& strText)
{
    static std::map<std::pair<wxString, wxString>, wxRect> s_inks;
    const auto key = std::make_pair(font.GetNativeFontInfoDesc(), strText);
    if (const auto it = s_inks.find(key); it != s_inks.end())
        return it->second;
    wxBitmap bitmap(1, 1);
    wxCoord w = 0, h = 0;
    {
        wxMemoryDC dc(bitmap);
        dc.SetFont(font);
        dc.GetMultiLineTextExtent(strText, &w, &h);
    }
    // Room around the text for glyphs that reach out of their cell (italics, accents).
    const int nMargin = std::max(4, h);
    const wxSize size(std::max(1, w + 2 * nMargin), std::max(1, h + 2 * nMargin));
    const auto draw = [&](wxDC& dc) {
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(strText, nMargin, nMargin);
    };
    wxImage image = DrawLikeTheScreen(size, draw);
    if (!image.IsOk()) {
        bitmap = wxBitmap(size, 24);
        {
            wxMemoryDC memory(bitmap);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            wxGCDC dc(memory);
            draw(dc);
        }
        image = bitmap.ConvertToImage();
    }
    int nLeft = image.GetWidth(), nTop = image.GetHeight(), nRight = -1, nBottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160) {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x);
                nTop = std::min(nTop, y);
                nBottom = std::max(nBottom, y);
            }
    const wxRect rcInk =
        nRight < 0 ? wxRect()
                   : wxRect(nLeft - nMargin, nTop - nMargin, nRight - nLeft + 1, nBottom - nTop + 1);
    s_inks[key] = rcInk;
    return rcInk;
}

// The height in pixels of the figures and capitals of the font as they are drawn.
int InkHeight(const wxFont& font)
{
    return TextInk(font, "0123456789HEK").height;
}

// The ink of a native entry's text as the toolkit lays it out to draw it, and the area the entry draws its
// text in (text outside it is cut away), both in the entry's pixels; false for a window that holds no
// entry or an entry without text. A drop-down list that takes typing holds one.
bool FindEntryInk(wxWindow* pWindow, wxRect& rcInk, wxRect& rcArea)
{
    struct NativeRect
    {
        int x, y, width, height;
    };
    using GetType = unsigned long (*)();
    using IsA = int (*)(void* pInstance, unsigned long nType);
    using GetChild = void* (*)(void* pBin);
    using GetLayout = void* (*)(void* pEntry);
    using GetOffsets = void (*)(void* pEntry, int* pX, int* pY);
    using GetExtents = void (*)(void* pLayout, NativeRect* pInk, NativeRect* pLogical);
    using GetArea = void (*)(void* pEntry, NativeRect* pArea);
    using GetLength = unsigned short (*)(void* pEntry);
    static const auto s_pEntryType = FindToolkitCall<GetType>("gtk_entry_get_type");
    static const auto s_pBinType = FindToolkitCall<GetType>("gtk_bin_get_type");
    static const auto s_pIsA = FindToolkitCall<IsA>("g_type_check_instance_is_a");
    static const auto s_pGetChild = FindToolkitCall<GetChild>("gtk_bin_get_child");
    static const auto s_pGetLayout = FindToolkitCall<GetLayout>("gtk_entry_get_layout");
    static const auto s_pGetOffsets = FindToolkitCall<GetOffsets>("gtk_entry_get_layout_offsets");
    static const auto s_pGetExtents = FindToolkitCall<GetExtents>("pango_layout_get_pixel_extents");
    static const auto s_pGetArea = FindToolkitCall<GetArea>("gtk_entry_get_text_area");
    static const auto s_pGetLength = FindToolkitCall<GetLength>("gtk_entry_get_text_length");
    if (!s_pEntryType || !s_pBinType || !s_pIsA || !s_pGetChild || !s_pGetLayout || !s_pGetOffsets ||
        !s_pGetExtents || !s_pGetArea || !s_pGetLength)
        return false;
    void* pWidget = pWindow->GetHandle();
    if (!pWidget)
        return false;
    if (!s_pIsA(pWidget, s_pEntryType())) {
        if (!s_pIsA(pWidget, s_pBinType()))
            return false;
        pWidget = s_pGetChild(pWidget);
        if (!pWidget || !s_pIsA(pWidget, s_pEntryType()))
            return false;
    }
    void* pLayout = s_pGetLayout(pWidget);
    if (!pLayout || s_pGetLength(pWidget) == 0)
        return false;
    NativeRect ink{}, logical{}, area{};
    s_pGetExtents(pLayout, &ink, &logical);
    int x = 0, y = 0;
    s_pGetOffsets(pWidget, &x, &y);
    s_pGetArea(pWidget, &area);
    if (ink.width <= 0 || ink.height <= 0 || area.width <= 0 || area.height <= 0)
        return false;
    rcInk = wxRect(x + ink.x, y + ink.y, ink.width, ink.height);
    rcArea = wxRect(area.x, area.y, area.width, area.height);
    return true;
}

// Draws through a graphics context on a memory DC and records every text with its extent in the font in
// use at that moment.
class CRecordingDCImpl : public wxGCDCImpl
{
  public:
    CRecordingDCImpl(wxDC* pOwner, const wxMemoryDC& dc, std::vector<DrawnText>& texts,
                     std::vector<wxRect>* pPictures = nullptr)
        : wxGCDCImpl(pOwner, dc), m_texts(texts), m_pPictures(pPictures)
    {
    }

  protected:
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool bUseMask) override
    {
        if (m_pPictures)
            m_pPictures->push_back(wxRect(GetOwner()->LogicalToDeviceX(x), GetOwner()->LogicalToDeviceY(y),
                                          bitmap.GetWidth(), bitmap.GetHeight()));
        wxGCDCImpl::DoDrawBitmap(bitmap, x, y, bUseMask);
    }
    void DoDrawText(const wxString& strText, wxCoord x, wxCoord y) override
    {
        Record(strText, x, y);
        wxGCDCImpl::DoDrawText(strText, x, y);
    }
    void DoDrawRotatedText(const wxString& strText, wxCoord x, wxCoord y, double dAngle) override
    {
        if (dAngle == 0 || dAngle == 90)
            Record(strText, x, y, dAngle == 90);
        wxGCDCImpl::DoDrawRotatedText(strText, x, y, dAngle);
    }

  private:
    // A text turned by 90 degrees reads upwards from the point it is drawn at.
    void Record(const wxString& strText, wxCoord x, wxCoord y, bool bTurned = false)
    {
        if (strText.Strip(wxString::both).empty())
            return;
        DrawnText text;
        text.strText = strText;
        wxCoord w = 0, h = 0;
        GetOwner()->GetMultiLineTextExtent(strText, &w, &h);
        text.rcText = wxRect(GetOwner()->LogicalToDeviceX(x), GetOwner()->LogicalToDeviceY(y), w, h);
        if (bTurned)
            text.rcText = wxRect(text.rcText.x, text.rcText.y - w, h, w);
        text.bTurned = bTurned;
        wxRect rcClip;
        text.bClipped = GetOwner()->GetClippingBox(rcClip);
        text.rcClip = wxRect(GetOwner()->LogicalToDeviceX(rcClip.x), GetOwner()->LogicalToDeviceY(rcClip.y),
                             rcClip.width, rcClip.height);
        text.font = GetOwner()->GetFont();
        m_texts.push_back(text);
    }

    std::vector<DrawnText>& m_texts;
    std::vector<wxRect>* m_pPictures;
};

class CRecordingDC : public wxDC
{
  public:
    CRecordingDC(const wxMemoryDC& dc, std::vector<DrawnText>& texts,
                 std::vector<wxRect>* pPictures = nullptr)
        : wxDC(new CRecordingDCImpl(this, dc, texts, pPictures))
    {
    }
};

class CLayoutChecker
{
  public:
    CLayoutChecker(const LayoutAllowance& allowance) : m_allowance(allowance) {}

    void CheckWindow(wxWindow* pWindow)
    {
        const int nDisplay = wxDisplay::GetFromWindow(pWindow);
        const wxRect rcArea = wxDisplay(nDisplay == wxNOT_FOUND ? 0 : unsigned(nDisplay)).GetClientArea();
        const wxRect rcWindow = pWindow->GetScreenRect();
        if (!rcArea.Contains(rcWindow))
            Fault(pWindow, "the window (" + RectText(rcWindow) + ") does not lie inside the work area (" +
                               RectText(rcArea) + ")");
        CheckNotSqueezed(pWindow);
        CheckChildren(pWindow);
    }

    std::vector<std::string> m_faults;

  private:
    static std::string RectText(const wxRect& rc)
    {
        return std::to_string(rc.width) + "x" + std::to_string(rc.height) + " at " + std::to_string(rc.x) +
               "," + std::to_string(rc.y);
    }

    void Fault(wxWindow* pWindow, const std::string& strWhat)
    {
        m_faults.push_back(Describe(pWindow) + ": " + strWhat);
    }

    bool TextMayBeCut(wxWindow* pWindow) const
    {
        const auto& ids = m_allowance.cutTexts;
        return std::find(ids.begin(), ids.end(), pWindow->GetId()) != ids.end();
    }

    bool OverlapAllowed(wxWindow* p1, wxWindow* p2) const
    {
        for (const auto& [n1, n2] : m_allowance.overlaps)
            if ((n1 == p1->GetId() && n2 == p2->GetId()) || (n1 == p2->GetId() && n2 == p1->GetId()))
                return true;
        return false;
    }

    bool HoldsControls(wxWindow* pWindow) const
    {
        const auto& ids = m_allowance.backgrounds;
        return dynamic_cast<wxStaticBox*>(pWindow) ||
               std::find(ids.begin(), ids.end(), pWindow->GetId()) != ids.end();
    }

    static bool Visible(wxWindow* pWindow)
    {
        return pWindow->IsShown() && !pWindow->IsTopLevel() && pWindow->GetSize().x > 0 &&
               pWindow->GetSize().y > 0;
    }

    // Containers whose children are checked as controls of their own; native and composite controls are
    // checked whole.
    static bool HasCheckedChildren(wxWindow* pWindow)
    {
        if (dynamic_cast<wxStaticBox*>(pWindow) || dynamic_cast<wxBookCtrlBase*>(pWindow))
            return true;
        return !dynamic_cast<wxControl*>(pWindow);
    }

    void CheckChildren(wxWindow* pParent)
    {
        // A frame's bars stand outside its client area.
        std::vector<wxWindow*> children, bars;
        for (wxWindow* pChild : pParent->GetChildren())
            if (Visible(pChild))
                (dynamic_cast<wxToolBar*>(pChild) || dynamic_cast<wxStatusBar*>(pChild) ? bars : children)
                    .push_back(pChild);
        CheckInsideParent(pParent, children);
        CheckOverlaps(children);
        children.insert(children.end(), bars.begin(), bars.end());
        for (wxWindow* pChild : children) {
            CheckNotSqueezed(pChild);
            CheckScrolledPage(pChild);
            CheckText(pChild);
            if (HasCheckedChildren(pChild))
                CheckChildren(pChild);
        }
    }

    // A page of controls, a list, a tree, a view or a text field of several lines that holds more than it
    // shows says so by its bar. (A field of one line shows its text under the caret; one too low for a bar
    // shows none on purpose.)
    void CheckScrolledPage(wxWindow* pWindow)
    {
        if (NeverShowsScrollBars(pWindow))
            return;
        const wxSize client = pWindow->GetClientSize();
        const wxSize virtualSize = pWindow->GetVirtualSize();
        const bool bPageLarger =
            dynamic_cast<CScrolledPage*>(pWindow) && (virtualSize.y > client.y || virtualSize.x > client.x);
        if ((bPageLarger || HoldsMoreThanItShows(pWindow)) && !AreScrollBarsBesidePage(pWindow))
            Fault(pWindow, "shows " + SizeText(client) + " of its " + SizeText(virtualSize) +
                               " without a scroll bar in view");
        // A control's own parts (the rows area of a list) are not checked as children.
        if (!HasCheckedChildren(pWindow))
            for (wxWindow* pPart : pWindow->GetChildren())
                if (Visible(pPart))
                    CheckScrolledPage(pPart);
    }

    // A window, or a control placed by a sizer, given less than the minimum size it asks for squeezes what
    // it shows. (A control placed by hand takes its size at creation as its minimum.)
    void CheckNotSqueezed(wxWindow* pWindow)
    {
        if (!pWindow->IsTopLevel() && !pWindow->GetContainingSizer())
            return;
        const wxSize sizeMin = pWindow->GetMinSize();
        const wxSize size = pWindow->GetSize();
        if ((sizeMin.x > 0 && size.x < sizeMin.x) || (sizeMin.y > 0 && size.y < sizeMin.y))
            Fault(pWindow, "squeezed to " + SizeText(size) + " below its minimum " + SizeText(sizeMin));
    }

    void CheckInsideParent(wxWindow* pParent, const std::vector<wxWindow*>& children)
    {
        // Scrolled and book windows show their children through their own means.
        if (dynamic_cast<wxScrollHelperBase*>(pParent) || dynamic_cast<wxBookCtrlBase*>(pParent) ||
            dynamic_cast<wxStaticBox*>(pParent))
            return;
        const wxRect rcClient(wxPoint(0, 0), pParent->GetClientSize());
        for (wxWindow* pChild : children)
            if (!rcClient.Contains(pChild->GetRect()))
                Fault(pChild, "reaches over its parent's edge (" + RectText(pChild->GetRect()) + " in " +
                                  SizeText(rcClient.GetSize()) + ")");
    }

    void CheckOverlaps(const std::vector<wxWindow*>& children)
    {
        for (size_t i = 0; i < children.size(); ++i)
            for (size_t j = i + 1; j < children.size(); ++j) {
                wxWindow* p1 = children[i];
                wxWindow* p2 = children[j];
                const wxRect rc1 = p1->GetRect();
                const wxRect rc2 = p2->GetRect();
                if (!rc1.Intersects(rc2) || OverlapAllowed(p1, p2))
                    continue;
                // A group box or a background holds the controls that lie wholly inside it.
                if ((HoldsControls(p1) && rc1.Contains(rc2)) || (HoldsControls(p2) && rc2.Contains(rc1)))
                    continue;
                Fault(p1, "overlaps " + Describe(p2) + " (" + RectText(rc1) + " and " + RectText(rc2) + ")");
            }
    }

    // The room a control gives its text against the text's extent in the control's font.
    void CheckText(wxWindow* pWindow)
    {
        if (TextMayBeCut(pWindow))
            return;
        CheckEntryInk(pWindow);
        const wxSize size = pWindow->GetSize();
        if (auto* pStatic = dynamic_cast<wxStaticText*>(pWindow)) {
            if (pStatic->HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END))
                return;
            const wxString strText = pStatic->GetLabelText();
            if (strText.empty())
                return;
            wxCoord w = 0, h = 0;
            wxClientDC dc(pStatic);
            dc.SetFont(pStatic->GetFont());
            dc.GetMultiLineTextExtent(strText, &w, &h);
            if (w > size.x || h > size.y)
                Fault(pWindow, "text of " + SizeText(wxSize(w, h)) + " in " + SizeText(size));
            if (const int nInkHeight = InkHeight(pStatic->GetFont()); nInkHeight < kMinTextHeight)
                Fault(pWindow,
                      "text too small to read (figures " + std::to_string(nInkHeight) + " pixels high)");
            return;
        }
        if (dynamic_cast<wxButton*>(pWindow) || dynamic_cast<wxCheckBox*>(pWindow) ||
            dynamic_cast<wxRadioButton*>(pWindow) || dynamic_cast<wxToggleButton*>(pWindow)) {
            CheckNativeLabel(pWindow);
            return;
        }
        // The program's drop-down lists draw their chosen item themselves, a picture before its text.
        if (auto* pCombo = dynamic_cast<COwnerdrawedCombobox*>(pWindow)) {
            if (const int nSelection = pCombo->GetSelection(); nSelection != wxNOT_FOUND)
                CheckDrawnTexts(
                    pWindow,
                    [pCombo, nSelection](wxDC& dc, const wxRect& rc) {
                        pCombo->DrawComboItem(dc, rc, nSelection, false, !pCombo->IsEnabled());
                    },
                    pCombo->GetTextRect().GetSize());
            return;
        }
        if (auto* pChoice = dynamic_cast<wxItemContainerImmutable*>(pWindow)) {
            if (dynamic_cast<wxChoice*>(pWindow) || dynamic_cast<wxComboBox*>(pWindow) ||
                dynamic_cast<wxOwnerDrawnComboBox*>(pWindow))
                CheckChoice(pWindow, *pChoice);
            return;
        }
        if (auto* pBox = dynamic_cast<wxStaticBox*>(pWindow)) {
            const wxString strText = pBox->GetLabelText();
            if (!strText.empty() && pBox->GetTextExtent(strText).x + 2 * kGroupCaptionPadding > size.x)
                Fault(pWindow, "caption wider than the group");
            return;
        }
        if (auto* pList = dynamic_cast<wxListCtrl*>(pWindow)) {
            if (pList->InReportView()) {
                std::vector<std::pair<wxString, int>> columns;
                for (int c = 0; c < pList->GetColumnCount(); ++c) {
                    wxListItem item;
                    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
                    pList->GetColumn(c, item);
                    columns.emplace_back(item.GetText(), item.GetWidth());
                }
                CheckColumns(pWindow, columns, pList->GetClientSize().x);
            }
            return;
        }
        if (auto* pTree = dynamic_cast<wxTreeCtrl*>(pWindow)) {
            CheckTreeItems(pTree);
            return;
        }
        if (auto* pList = dynamic_cast<COwnerdrawedListCtrl*>(pWindow)) {
            std::vector<std::pair<wxString, int>> columns;
            for (int c = 0; c < pList->GetColumnCount(); ++c)
                columns.emplace_back(pList->GetColumnTitle(c), pList->GetColumnWidth(c));
            CheckColumns(pWindow, columns, pList->GetClientSize().x);
            CheckCellsNotCutAway(pList);
            return;
        }
        // Card pictures draw their rank and suit as a picture, not as text to read.
        if (dynamic_cast<COwnerDrawOneCardButton*>(pWindow) || dynamic_cast<COwnerDrawCardButton*>(pWindow) ||
            dynamic_cast<CFlopRankButton*>(pWindow))
            return;
        if (auto* pDiagram = dynamic_cast<COwnerdrawedDiagramm*>(pWindow)) {
            CheckDrawnTexts(pWindow, [pDiagram](wxDC& dc, const wxRect& rc) { pDiagram->Draw(dc, rc); });
            return;
        }
        if (auto* pGraph = dynamic_cast<COwnerdrawedGraph*>(pWindow)) {
            CheckDrawnTexts(pWindow, [pGraph](wxDC& dc, const wxRect& rc) { pGraph->Draw(dc, rc); });
            return;
        }
        if (auto* pHtmlTree = dynamic_cast<CXHtmlTree*>(pWindow)) {
            // The row at the bottom may stand partly below the edge, as a scrolled tree's rows do: the
            // picture has room for it.
            const wxSize client = pHtmlTree->GetClientSize();
            CheckDrawnTexts(
                pWindow,
                [pHtmlTree, client](wxDC& dc, const wxRect&) { pHtmlTree->Draw(dc, wxRect(client)); },
                client + wxSize(0, 3 * pHtmlTree->GetCharHeight()));
            return;
        }
        // The EV tree's diagram, drawn whole as its scroll bars show it part by part.
        if (auto* pDiagram = dynamic_cast<CChildFormViewEV*>(pWindow)) {
            const wxSize virtualSize = pDiagram->GetVirtualSize();
            CheckDrawnTexts(
                pWindow, [pDiagram](wxDC& dc, const wxRect&) { pDiagram->Draw(dc); },
                wxSize(std::max(virtualSize.x, size.x), std::max(virtualSize.y, size.y)), true);
            return;
        }
        // A styled text leaves out the lines that find no room below the ones above.
        if (auto* pStatic = dynamic_cast<COwnerdrawedStatic*>(pWindow)) {
            wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y));
            wxMemoryDC dc(bitmap);
            for (const StyledTextRun& run : pStatic->LayoutText(dc, wxRect(size)))
                if (!run.m_bVisible && run.m_strText.find_first_not_of(" \r\n") != std::string::npos) {
                    Fault(pWindow, "has no room for \"" + run.m_strText + "\" (" +
                                       std::to_string(run.m_nHeight) + " pixels high in " + SizeText(size) +
                                       ")");
                    break;
                }
        }
        if (auto* pPlayability = dynamic_cast<COwnerdrawedPlayabilityButton*>(pWindow))
            CheckDrawnTexts(pWindow,
                            [pPlayability](wxDC& dc, const wxRect& rc) { pPlayability->Draw(dc, rc); });
        else if (auto* pDrawn = dynamic_cast<COwnerDrawnControl*>(pWindow))
            CheckDrawnTexts(pWindow, [pDrawn](wxDC& dc, const wxRect& rc) { pDrawn->Draw(dc, rc); });
        else if (auto* pButton = dynamic_cast<COwnerDrawButton*>(pWindow))
            CheckDrawnTexts(pWindow, [pButton](wxDC& dc, const wxRect& rc) { pButton->Draw(dc, rc); });
        else if (auto* pCell = dynamic_cast<COwnerdrawedColoredButton*>(pWindow))
            CheckDrawnTexts(pWindow, [pCell](wxDC& dc, const wxRect& rc) { pCell->Draw(dc, rc); });
    }

    void CheckNativeLabel(wxWindow* pWindow)
    {
        if (pWindow->GetLabel().empty() || dynamic_cast<wxBitmapButton*>(pWindow))
            return;
        pWindow->InvalidateBestSize();
        const wxSize best = pWindow->GetBestSize();
        const wxSize size = pWindow->GetSize();
        const wxSize text = pWindow->GetTextExtent(wxControl::RemoveMnemonics(pWindow->GetLabel()));
        if (size.x < best.x || size.y < text.y + 2)
            Fault(pWindow,
                  "needs " + SizeText(wxSize(best.x, text.y + 2)) + " for its text, has " + SizeText(size));
    }

    // Every item the tree shows ends inside it.
    void CheckTreeItems(wxTreeCtrl* pTree)
    {
        const int nWidth = pTree->GetClientSize().x;
        for (wxTreeItemId item = pTree->GetFirstVisibleItem(); item.IsOk();
             item = pTree->GetNextVisible(item)) {
            wxRect rc;
            if (pTree->GetBoundingRect(item, rc, true) && rc.GetRight() >= nWidth)
                Fault(pTree, "item \"" + Utf8(pTree->GetItemText(item)) + "\" ends at " +
                                 std::to_string(rc.GetRight() + 1) + " in a tree of " +
                                 std::to_string(nWidth));
        }
    }

    // The chosen text and the arrow (the best width less the widest item) must fit.
    void CheckChoice(wxWindow* pWindow, wxItemContainerImmutable& choice)
    {
        if (choice.GetCount() == 0)
            return;
        int nWidest = 0;
        for (unsigned n = 0; n < choice.GetCount(); ++n)
            nWidest = std::max(nWidest, pWindow->GetTextExtent(choice.GetString(n)).x);
        pWindow->InvalidateBestSize();
        const int nChrome = std::max(0, pWindow->GetBestSize().x - nWidest);
        const int nSelection = choice.GetSelection();
        const wxString strShown =
            nSelection == wxNOT_FOUND ? wxString() : choice.GetString(unsigned(nSelection));
        const int nNeeded = pWindow->GetTextExtent(strShown).x + nChrome;
        if (nNeeded > pWindow->GetSize().x)
            Fault(pWindow, "shows \"" + Utf8(strShown) + "\" that needs " + std::to_string(nNeeded) +
                               " pixels in " + std::to_string(pWindow->GetSize().x));
    }

    // A cell may end its text in "..." where the column is too narrow for it, but a text cut down to the
    // dots alone shows nothing of what it holds.
    void CheckCellsNotCutAway(COwnerdrawedListCtrl* pList)
    {
        const wxWindow* pRows = pList->GetRowsWindow();
        int nWidth = 0;
        for (int c = 0; c < pList->GetColumnCount(); ++c)
            nWidth += std::max(pList->GetColumnWidth(c), 0);
        const wxSize size(nWidth, pRows ? pRows->GetClientSize().y : 0);
        for (const DrawnItem& item : RecordDrawing(
                 pList->GetFont(), size, [pList](wxDC&dc, const wxRect&rc) { pList->Draw(dc, rc); })) {
            const wxString strText = wxString::FromUTF8(item.strText).Strip(wxString::both);
            if (!strText.empty() &&
                strText.find_first_not_of(wxString::FromUTF8(".\u2026")) == wxString::npos) {
                Fault(pList, "cuts a cell's text down to \"" + item.strText + "\" at " + RectText(item.rc));
                return;
            }
        }
    }

    void CheckColumns(wxWindow* pWindow, const std::vector<std::pair<wxString, int>>& columns,
                      int nClientWidth)
    {
        int nTotal = 0;
        for (const auto& [strTitle, nWidth] : columns) {
            nTotal += nWidth;
            if (nWidth <= 0 || strTitle.empty())
                continue;
            const int nNeeded = pWindow->GetTextExtent(strTitle).x + kHeaderPadding;
            if (nNeeded > nWidth)
                Fault(pWindow, "column \"" + Utf8(strTitle) + "\" needs " + std::to_string(nNeeded) +
                                   " pixels, has " + std::to_string(nWidth));
        }
        const auto& lists = m_allowance.sidewaysLists;
        if (nTotal > nClientWidth && std::find(lists.begin(), lists.end(), pWindow->GetId()) == lists.end())
            Fault(pWindow, "columns of " + std::to_string(nTotal) + " pixels in a list of " +
                               std::to_string(nClientWidth));
    }

  public:
    // Draws the control on a memory DC and checks every text it draws: inside the control (or the given
    // size of its drawn part) and its clipping box, tall enough to read and clear of the other texts.
    void CheckDrawnTexts(wxWindow* pWindow, const std::function<void(wxDC&, const wxRect&)>& fnDraw,
                         wxSize size = wxDefaultSize, bool bInkOverlaps = false)
    {
        if (size == wxDefaultSize)
            size = pWindow->GetClientSize();
        if (size.x <= 0 || size.y <= 0)
            return;
        wxBitmap bitmap(size);
        wxMemoryDC memory(bitmap);
        std::vector<DrawnText> texts;
        {
            CRecordingDC dc(memory, texts);
            dc.SetFont(pWindow->GetFont());
            fnDraw(dc, wxRect(size));
        }
        // A text's box includes the font's leading above the letters: two pixels of it may stand out.
        const wxRect rcClient = wxRect(size).Inflate(0, kLeadingAllowance);
        for (size_t i = 0; i < texts.size(); ++i) {
            const DrawnText& text = texts[i];
            const std::string strText = "\"" + Utf8(text.strText) + "\" (" + RectText(text.rcText) + ")";
            if (!rcClient.Contains(text.rcText))
                Fault(pWindow, "draws " + strText + " over its edge (" + SizeText(size) + ")");
            else if (text.bClipped &&
                     !wxRect(text.rcClip).Inflate(0, kLeadingAllowance).Contains(text.rcText))
                Fault(pWindow, "draws " + strText + " cut by its box " + RectText(text.rcClip));
            // What the letters ink: inside the control and its clipping box.
            wxRect rcInk = text.bTurned ? wxRect() : TextInk(text.font, text.strText);
            if (!rcInk.IsEmpty()) {
                rcInk.Offset(text.rcText.GetTopLeft());
                if (!wxRect(size).Contains(rcInk))
                    Fault(pWindow, "draws " + strText + " with ink (" + RectText(rcInk) +
                                       ") over its edge (" + SizeText(size) + ")");
                else if (text.bClipped && !text.rcClip.Contains(rcInk))
                    Fault(pWindow, "draws " + strText + " with ink (" + RectText(rcInk) +
                                       ") cut by its box " + RectText(text.rcClip));
            }
            const int nInkHeight = InkHeight(text.font);
            if (nInkHeight < kMinTextHeight)
                Fault(pWindow, "draws " + strText + " too small to read (figures " +
                                   std::to_string(nInkHeight) + " pixels high)");
            // A text cut down to its first letter and the dots shows nothing of what it holds.
            wxString strKept = text.strText.Strip(wxString::both);
            const bool bCut = strKept.EndsWith("...") || strKept.EndsWith(wxString::FromUTF8("\u2026"));
            while (strKept.EndsWith(".") || strKept.EndsWith(wxString::FromUTF8("\u2026")))
                strKept.RemoveLast();
            if (bCut && strKept.length() == 1)
                Fault(pWindow, "cuts a text down to " + strText);
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[j].strText == text.strText)
                    continue;
                // Lines set closer than their boxes (a diagram's figure lines) overlap by their ink only.
                wxRect rc1 = text.rcText, rc2 = texts[j].rcText;
                if (bInkOverlaps && !text.bTurned && !texts[j].bTurned) {
                    rc1 = TextInk(text.font, text.strText);
                    rc2 = TextInk(texts[j].font, texts[j].strText);
                    rc1.Offset(text.rcText.GetTopLeft());
                    rc2.Offset(texts[j].rcText.GetTopLeft());
                }
                if (!rc1.IsEmpty() && !rc2.IsEmpty() && rc1.Intersects(rc2))
                    Fault(pWindow, "draws " + strText + " over \"" + Utf8(texts[j].strText) + "\" (" +
                                       RectText(texts[j].rcText) + ")");
            }
        }
    }

  private:
    // The text of a native entry as the toolkit draws it: its ink inside the entry's text area, and
    // figures tall enough to read.
    void CheckEntryInk(wxWindow* pWindow)
    {
        wxRect rcInk, rcArea;
        if (!FindEntryInk(pWindow, rcInk, rcArea))
            return;
        std::string strWhat = "shows its text";
        if (auto* pText = dynamic_cast<wxTextEntry*>(pWindow))
            strWhat = "shows \"" + Utf8(pText->GetValue()) + "\"";
        // Pixel extents are rounded outwards: one pixel of them may stand out.
        if (!wxRect(rcArea).Inflate(1, 1).Contains(rcInk)) {
            std::string strSides;
            for (const auto& [bCut, pszSide] :
                 {std::pair(rcInk.x < rcArea.x - 1, "left"),
                  std::pair(rcInk.GetRight() > rcArea.GetRight() + 1, "right"),
                  std::pair(rcInk.y < rcArea.y - 1, "top"),
                  std::pair(rcInk.GetBottom() > rcArea.GetBottom() + 1, "bottom")})
                if (bCut)
                    strSides += std::string(strSides.empty() ? "" : ", ") + pszSide;
            Fault(pWindow, strWhat + " cut at the " + strSides + " (ink " + RectText(rcInk) +
                               " in its text area " + RectText(rcArea) + ")");
        }
        const int nInkHeight = InkHeight(pWindow->GetFont());
        if (nInkHeight < kMinTextHeight)
            Fault(pWindow,
                  strWhat + " too small to read (figures " + std::to_string(nInkHeight) + " pixels high)");
    }

    const LayoutAllowance& m_allowance;
};

} // namespace

std::vector<std::string> FindLayoutFaults(wxWindow* pWindow, const LayoutAllowance& allowance)
{
    CLayoutChecker checker(allowance);
    if (pWindow)
        checker.CheckWindow(pWindow);
    return checker.m_faults;
}

std::string JoinLayoutFaults(const std::vector<std::string>& faults)
{
    std::string str;
    for (const std::string& strFault : faults)
        str += "\n  " + strFault;
    return str;
}

std::vector<std::string> FindDrawnTextFaults(wxWindow* pWindow,
                                             const std::function<void(wxDC&, const wxRect&)>& fnDraw)
{
    const LayoutAllowance allowance;
    CLayoutChecker checker(allowance);
    if (pWindow)
        checker.CheckDrawnTexts(pWindow, fnDraw);
    return checker.m_faults;
}

int FigureInkHeight(const wxFont& font)
{
    return InkHeight(font);
}

std::vector<DrawnItem> RecordDrawing(const wxFont& font, const wxSize& size,
                                     const std::function<void(wxDC&, const wxRect&)>& fnDraw)
{
    std::vector<DrawnItem> items;
    if (size.x <= 0 || size.y <= 0)
        return items;
    wxBitmap bitmap(size);
    wxMemoryDC memory(bitmap);
    std::vector<DrawnText> texts;
    std::vector<wxRect> pictures;
    {
        CRecordingDC dc(memory, texts, &pictures);
        dc.SetFont(font);
        fnDraw(dc, wxRect(size));
    }
    for (const DrawnText& text : texts)
        items.push_back({Utf8(text.strText), text.rcText});
    for (const wxRect& rc : pictures)
        items.push_back({std::string(), rc});
    return items;
}
