// The control gallery: every styled text, edit field, card row and combo box in each of its states in
// one window. Options: --quit-after <seconds> closes it by itself; --popup opens the first combo box's
// list once the window is up; --graph shows the equity-graph plot in both modes instead.
#include "common/ui/FontContainer.h"
#include "controls/ControlDrawing.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/OwnerdrawedStaticWithBackground.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/SpezialComboBox.h"
#include "controls/SpinButtonCtrlBorder.h"
#include "tools/gallery/GraphGallery.h"

#include <wx/cmdline.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Given as UTF-8 bytes and decoded explicitly, so the result depends neither on the encoding of
// the source file nor on the locale.
const wxString s_strDegree = wxString::FromUTF8("\xC2\xB0");

// Builds the run of marks that ends a combo box item and tells the kinds of item apart; six of
// them stand behind a card item, for example. Zero gives an empty string.
wxString Marks(int n)
{
    wxString str;
    for (int i = 0; i < n; ++i)
        str += s_strDegree;
    return str;
}

const wxString s_strEsc = wxString(wxUniChar(27));

// Puts the escape character before a style code, so Esc("C8") yields three characters: the escape,
// C and 8.
wxString Esc(const char* pszCode)
{
    return s_strEsc + pszCode;
}

// A column of captioned rows under a bold heading.
class CSection
{
  public:
    // The heading and the grid are handed to the column's sizer, which keeps them. A section can
    // therefore be a local variable: it is needed only while rows are added, and the rows outlive
    // it.
    CSection(wxWindow* pParent, wxSizer* pColumn, const wxString& strTitle) : m_pParent(pParent)
    {
        auto* pTitle = new wxStaticText(pParent, wxID_ANY, strTitle);
        pTitle->SetFont(pTitle->GetFont().Bold());
        pColumn->Add(pTitle, 0, wxTOP | wxBOTTOM, 6);
        // Two columns, with 4 pixels between rows and 8 between columns. The grid fills cell by
        // cell, so each row must add exactly two entries, or the later captions and controls
        // change places.
        m_pGrid = new wxFlexGridSizer(2, 4, 8);
        pColumn->Add(m_pGrid, 0, wxLEFT, 6);
    }

    // Returns the control with its own type, not as a plain window, so the caller can set its
    // public fields in the same statement.
    template <typename Control> Control* Add(const wxString& strCaption, Control* pControl)
    {
        m_pGrid->Add(new wxStaticText(m_pParent, wxID_ANY, strCaption), 0, wxALIGN_CENTER_VERTICAL);
        m_pGrid->Add(pControl, 0, wxALIGN_CENTER_VERTICAL);
        return pControl;
    }

    // For a row made of several controls: the sizer takes the one cell beside the caption, where
    // separate controls would push the grid out of step.
    void AddSizer(const wxString& strCaption, wxSizer* pSizer)
    {
        m_pGrid->Add(new wxStaticText(m_pParent, wxID_ANY, strCaption), 0, wxALIGN_CENTER_VERTICAL);
        m_pGrid->Add(pSizer, 0, wxALIGN_CENTER_VERTICAL);
    }

  private:
    wxWindow* m_pParent;
    wxFlexGridSizer* m_pGrid;
};

// Draws every item of a combo box as its drop-down list shows it: normal, then selected, then disabled.
class CListPreview : public wxWindow
{
  public:
    CListPreview(wxWindow* pParent, COwnerdrawedCombobox* pCombo, const wxSize& size)
        : wxWindow(pParent, wxID_ANY, wxDefaultPosition, size), m_pCombo(pCombo)
    {
        // wxAutoBufferedPaintDC requires this background style. The handler must then paint the
        // whole area itself, which is why it clears to white first.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(m_pCombo->GetFont());
            // Three equal columns by integer division: a client width of 500 gives 166 each, of
            // which an item uses 162 and leaves a gap of 4.
            const int nWidth = GetClientSize().x / 3;
            for (int nColumn = 0; nColumn < 3; ++nColumn) {
                int nY = 0;
                for (unsigned i = 0; i < m_pCombo->GetCount(); ++i) {
                    // Rows that IsCardItem picks out are at least 29 pixels high. With an item
                    // height of 16 such a row takes 29 and an ordinary one 16; with an item height
                    // of 32 both take 32.
                    const int nHeight =
                        m_pCombo->GetItemHeight() < 29 && IsCardItem(i) ? 29 : m_pCombo->GetItemHeight();
                    // Calls the combo box's own drawing routine, so the preview follows any change
                    // made there. Column 0 passes neither flag, column 1 passes selected and
                    // column 2 passes disabled.
                    m_pCombo->DrawComboItem(dc, wxRect(nColumn * nWidth, nY, nWidth - 4, nHeight),
                                            static_cast<int>(i), nColumn == 1, nColumn == 2);
                    nY += nHeight;
                }
            }
            // The outline comes last so that no item covers it, and the transparent brush keeps it
            // from filling over the items.
            dc.SetPen(*wxLIGHT_GREY_PEN);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(GetClientSize());
        });
    }

  private:
    bool IsCardItem(unsigned i) const { return m_pCombo->GetString(i).EndsWith(Marks(6)); }

    // Not owned. Every paint reads items, font and heights from it, so it must live as long as the
    // preview; here both are children of the same panel.
    COwnerdrawedCombobox* m_pCombo;
};

// Builds the whole gallery in its constructor. Each Add method creates one or more sections in the
// column it is given, with the panel as parent of the controls, so wxWidgets destroys them along
// with the frame.
class CGalleryFrame : public wxFrame
{
  public:
    CGalleryFrame() : wxFrame(nullptr, wxID_ANY, "Brantel control gallery", wxPoint(0, 0), wxSize(1280, 1024))
    {
        auto* pPanel = new wxPanel(this);
        pPanel->SetBackgroundColour(wxColour(0xF5, 0xF5, 0xF5));
        // Set before any child is created, since a new child takes over its parent's font. The
        // section headings derive their bold font from it too.
        pPanel->SetFont(*BuiltInControlDrawing().Fonts().GetFont("MS Sans Serif", -12, false));
        auto* pColumns = new wxBoxSizer(wxHORIZONTAL);
        auto* pLeft = new wxBoxSizer(wxVERTICAL);
        auto* pMiddle = new wxBoxSizer(wxVERTICAL);
        auto* pRight = new wxBoxSizer(wxVERTICAL);
        pColumns->Add(pLeft, 0, wxALL, 8);
        pColumns->Add(pMiddle, 0, wxALL, 8);
        pColumns->Add(pRight, 0, wxALL, 8);
        // Calls that share a column stack their sections from top to bottom in this order.
        AddStyledTexts(pPanel, pLeft);
        AddOtherFields(pPanel, pLeft);
        AddEditFields(pPanel, pMiddle);
        AddCardRows(pPanel, pRight);
        AddCombos(pPanel, pRight);
        // The panel takes over the outer sizer and, through it, the three columns. As the frame's
        // only child, the panel is stretched over the whole client area.
        pPanel->SetSizer(pColumns);
    }

    // Set at the end of AddCombos, so it is valid once the constructor has returned. The
    // application uses it to open the list.
    COwnerdrawedCombobox* m_pFirstCombo = nullptr;

  private:
    void AddStyledTexts(wxWindow* pPanel, wxSizer* pColumn)
    {
        CSection section(pPanel, pColumn, "Styled static text");
        // One text for all the large boxes, so that they differ only in border, enabled state and
        // transparency. The words between the codes name the style expected there, which lets a
        // wrong style be seen by reading. The line with a single blank and the long last sentence
        // try out an empty line and word wrapping.
        const wxString strSample = Esc("E") + "Bold" + Esc("F") + ", " + Esc("4") + "italic" + Esc("5") +
                                   ", " + Esc("-") + "underlined" + Esc("+") + ", x" + Esc("S") + "2" +
                                   Esc("T") + " and H" + Esc("s") + "2" + Esc("T") + "O\r\n" + Esc("C1") +
                                   "one " + Esc("C2") + "two " + Esc("C3") + "three " + Esc("C4") + "four " +
                                   Esc("C5") + "five " + Esc("C6") + "six " + Esc("C7") + "seven " +
                                   Esc("C8") + "eight " + Esc("C9") + "nine" + Esc("c") +
                                   "\r\n \r\nafter an empty line, a long line that wraps at word boundaries.";
        const wxSize size(280, 96);
        // Turns vertical centring off for the multi-line sample. The one-line fields further down
        // are created directly and keep the control's default.
        const auto make = [&](const wxString& strText) {
            auto* pStatic = new COwnerdrawedStatic(pPanel, BuiltInControlDrawing(), wxID_ANY, strText,
                                                   wxDefaultPosition, size);
            pStatic->m_bCenterVertically = false;
            return pStatic;
        };
        section.Add("plain", make(strSample));
        // The flag is set after construction, which is early enough because the frame is not shown
        // until its constructor has finished.
        section.Add("border", make(strSample))->m_bBorder = true;
        COwnerdrawedStatic* pDisabled = section.Add("border, disabled", make(strSample));
        pDisabled->m_bBorder = true;
        pDisabled->Disable();
        COwnerdrawedStatic* pTransparentBox = section.Add("border, transparent", make(strSample));
        pTransparentBox->m_bBorder = true;
        pTransparentBox->m_bTransparent = true;
        auto* pCentred = new COwnerdrawedStatic(pPanel, BuiltInControlDrawing(), wxID_ANY,
                                                "Centred " + Esc("E") + "one-line" + Esc("F") + " text",
                                                wxDefaultPosition, wxSize(280, 26));
        section.Add("centred vertically", pCentred);
        auto* pRightAligned =
            new COwnerdrawedStatic(pPanel, BuiltInControlDrawing(), wxID_ANY,
                                   "Equity: " + Esc("C8") + "45.10%", wxDefaultPosition, wxSize(280, 26));
        pRightAligned->m_bAlignRight = true;
        pRightAligned->m_bBorder = true;
        section.Add("right aligned, border", pRightAligned);
        auto* pTransparent =
            new COwnerdrawedStatic(pPanel, BuiltInControlDrawing(), wxID_ANY, "Transparent, no background",
                                   wxDefaultPosition, wxSize(280, 26));
        pTransparent->m_bTransparent = true;
        section.Add("transparent", pTransparent);
        auto* pFrame = new COwnerdrawedStatic(pPanel, BuiltInControlDrawing(), wxID_ANY, "",
                                              wxDefaultPosition, wxSize(280, 30));
        pFrame->m_bFrameOnly = true;
        section.Add("frame only", pFrame);
        // Without text, only the border and background of the control are left to see.
        section
            .Add("empty, border", new COwnerdrawedStatic(pPanel, BuiltInControlDrawing(), wxID_ANY, "",
                                                         wxDefaultPosition, wxSize(280, 26)))
            ->m_bBorder = true;

        CSection bold(pPanel, pColumn, "Bold label");
        const wxSize boldSize(280, 20);
        bold.Add("left", new COwnerdrawedBoldText(pPanel, BuiltInControlDrawing(), wxID_ANY, "Player 1",
                                                  wxDefaultPosition, boldSize));
        // Kept in a variable because two fields are set, while a chained call can set only one.
        auto* pCentre =
            bold.Add("centred", new COwnerdrawedBoldText(pPanel, BuiltInControlDrawing(), wxID_ANY, "Equity",
                                                         wxDefaultPosition, boldSize));
        pCentre->m_bCenter = true;
        pCentre->m_crText = 0x93561B;
        auto* pRightBold =
            bold.Add("right, green", new COwnerdrawedBoldText(pPanel, BuiltInControlDrawing(), wxID_ANY,
                                                              "Win 45.10%", wxDefaultPosition, boldSize));
        pRightBold->m_bAlignRight = true;
        pRightBold->m_crText = 0x008000;
        // Disable() returns a bool and not the control, so it has to be the last call in the
        // chain.
        bold.Add("disabled", new COwnerdrawedBoldText(pPanel, BuiltInControlDrawing(), wxID_ANY, "Player 9",
                                                      wxDefaultPosition, boldSize))
            ->Disable();

        CSection background(pPanel, pColumn, "Static with background");
        background.Add("white below 6 px",
                       new COwnerdrawedStaticWithBackground(pPanel, BuiltInControlDrawing(), wxID_ANY,
                                                            wxDefaultPosition, wxSize(280, 40)));
    }

    void AddOtherFields(wxWindow* pPanel, wxSizer* pColumn)
    {
        CSection combination(pPanel, pColumn, "Combination fields");
        // The starting text is also the first list entry, so the field can be changed to the
        // second range and back.
        auto* pValid =
            combination.Add("range, valid", new CSpezialComboBox(pPanel, wxID_ANY, "22+, A2s+",
                                                                 wxDefaultPosition, wxSize(200, -1)));
        pValid->Append("22+, A2s+");
        pValid->Append("AA, KK");
        // No card has the rank Z, so the second part of this text cannot be read as a hand.
        combination.Add("range, invalid",
                        new CSpezialComboBox(pPanel, wxID_ANY, "AA, ZZ", wxDefaultPosition, wxSize(200, -1)));

        CSection rich(pPanel, pColumn, "Rich edit with border");
        rich.Add("result panel",
                 new CRichEditCtrlWithBorder(pPanel, wxID_ANY, "Player 1: 45.10%\nPlayer 2: 54.90%",
                                             wxDefaultPosition, wxSize(200, 60)));
    }

    void AddEditFields(wxWindow* pPanel, wxSizer* pColumn)
    {
        CSection equity(pPanel, pColumn, "Equity fields");
        const wxSize size(150, -1);
        // The player count is stored beside the text because the same percentage means different
        // things: 50 % is the even share of two players but well above the 33.33 % of three. The
        // rows with 50 % for 2 and for 3 players show the two cases.
        const auto addEquity = [&](const wxString& strCaption, const wxString& strText, int nPlayers) {
            auto* pField = new CEditWithBackground(pPanel, wxID_ANY, strText, wxDefaultPosition, size);
            pField->m_nPlayers = nPlayers;
            return equity.Add(strCaption, pField);
        };
        addEquity("0 %, 2 players", "0.00%", 2);
        addEquity("25 %, 2 players", "25.00%", 2);
        addEquity("50 %, 2 players", "50.00%", 2);
        addEquity("75 %, 2 players", "75.00%", 2);
        addEquity("100 %, 2 players", "100.00%", 2);
        addEquity("50 %, 3 players", "50.00%", 3);
        addEquity("empty", "", 2);
        // Ends in a percent sign like the other values but has no readable number before it.
        addEquity("failed value", "-1.#IO%", 2);
        addEquity("disabled", "50.00%", 2)->Disable();
        // Field and button are joined in a sizer of their own so that they fill a single grid
        // cell.
        auto* pSpinRow = new wxBoxSizer(wxHORIZONTAL);
        auto* pSpinField =
            new CEditWithBackgroundSpin(pPanel, wxID_ANY, "33.33%", wxDefaultPosition, wxSize(126, -1));
        pSpinField->m_nPlayers = 3;
        pSpinRow->Add(pSpinField, 0, wxALIGN_CENTER_VERTICAL);
        auto* pSpin = new CSpinButtonCtrlBorder(pPanel, wxID_ANY);
        // The range is set before the value, so that 33 already lies within the limits when it
        // arrives.
        pSpin->SetRange(0, 100);
        pSpin->SetValue(33);
        // Fixes the natural size as the minimum, so the layout cannot squeeze the button.
        pSpin->SetMinSize(pSpin->GetBestSize());
        pSpinRow->Add(pSpin, 0, wxALIGN_CENTER_VERTICAL);
        equity.AddSizer("with spin button", pSpinRow);

        CSection input(pPanel, pColumn, "Input fields");
        // The input kind decides how the text is to be judged, so it is passed along with each
        // sample. The rows below use 0 for ranges, 3 for a flop, 1 for a turn card and 43 for dead
        // cards.
        const auto addInput = [&](const wxString& strCaption, const wxString& strText, int nKind) {
            auto* pField =
                new CInputWithBackground(pPanel, wxID_ANY, strText, wxDefaultPosition, wxSize(150, -1));
            pField->m_nInputKind = nKind;
            return input.Add(strCaption, pField);
        };
        addInput("range, valid", "AA, KK, AKs", 0);
        addInput("range, invalid", "AA, ZZ", 0);
        addInput("flop, valid", "Ah Kd 7c", 3);
        // Five characters: two whole cards and a rank without its suit.
        addInput("flop, invalid", "AhKdQ", 3);
        addInput("turn, valid", "7c", 1);
        // Three characters, so the second card has no suit yet.
        addInput("dead cards, odd", "AhK", 43);
        addInput("marked invalid", "AA", 0)->m_bMarkInvalid = true;
        addInput("grey text", "random", 0)->m_bGreyText = true;
        addInput("disabled", "QQ+", 0)->Disable();
        input
            .Add("no border",
                 new CEditWithBorder(pPanel, wxID_ANY, "plain field", wxDefaultPosition, wxSize(150, -1)))
            ->m_bBorder = false;
    }

    void AddCardRows(wxWindow* pPanel, wxSizer* pColumn)
    {
        CSection cards(pPanel, pColumn, "Card rows");
        const wxSize size(240, 30);
        // Sets a fixed 96 dpi before the cards, so these rows can be compared with the 120 dpi row
        // below on any one screen.
        const auto addRow = [&](const wxString& strCaption, const wxString& strCards) {
            auto* pRow =
                new COwnerDrawCardButton(pPanel, BuiltInControlDrawing(), wxID_ANY, wxDefaultPosition, size);
            pRow->m_nDpi = 96;
            pRow->SetCards(strCards);
            return cards.Add(strCaption, pRow);
        };
        addRow("Ah Kd 7c", "Ah Kd 7c");
        addRow("AhXd7c (gap in slot 2)", "AhXd7c");
        // Slots count from 0: the flop is in 0 to 2, the turn in 3 and the river in 4.
        addRow("AhKd7c2s3h, river greyed", "AhKd7c2s3h")->m_bCardGreyed[4] = true;
        // Built without addRow because it needs its own height and dpi value.
        auto* pScaled = new COwnerDrawCardButton(pPanel, BuiltInControlDrawing(), wxID_ANY, wxDefaultPosition,
                                                 wxSize(240, 36));
        pScaled->m_nDpi = 120;
        pScaled->SetCards("AsQh9d");
        cards.Add("120 dpi", pScaled);
        addRow("empty", "");
    }

    void AddCombos(wxWindow* pPanel, wxSizer* pColumn)
    {
        CSection combos(pPanel, pColumn, "Owner-drawn combo boxes");
        // The number of marks after the text sets the kind of entry, from none to seven. The two
        // entries with four marks carry a number behind them, and they differ in their leading
        // blanks, two and four. Code below refers to entries by position, 7 for the cards and 9
        // for the item data, so a new entry belongs at the end or those numbers must change too.
        const std::vector<wxString> astrItems = {"Tight range",
                                                 "My range" + Marks(1),
                                                 "Sit & Go" + Marks(2),
                                                 "Flush draw" + Marks(3),
                                                 "  Group 1: raise" + Marks(4) + "255",
                                                 "    Group 2: call" + Marks(4) + "32768",
                                                 "Three of a kind" + Marks(5),
                                                 "AhKd7c" + Marks(6),
                                                 "Equity: 45.1%" + Marks(7),
                                                 "Profile"};
        // Matched to astrItems by index, so both lists need the same length and order: the loop
        // below runs over the items and reads one caption for each.
        const wxString astrCaptions[] = {"ordinary entry",   "user-defined entry", "heading", "sub-entry",
                                         "swatch, 2 blanks", "swatch, 4 blanks",   "plain",   "three cards",
                                         "label and value",  "item data 2"};
        COwnerdrawedCombobox* pFirst = nullptr;
        // Every box gets the full list, but box i selects entry i. The closed boxes thus show each
        // kind of entry once, and any of them can be opened to see the whole list.
        for (size_t i = 0; i < astrItems.size(); ++i) {
            // The box that shows the cards is 34 pixels high; -1 leaves the others at their
            // default height.
            auto* pCombo =
                new COwnerdrawedCombobox(pPanel, wxID_ANY, wxDefaultPosition, wxSize(330, i == 7 ? 34 : -1));
            for (const wxString& strItem : astrItems)
                pCombo->Append(strItem);
            // The last entry has no marks and is told apart by its item data alone.
            pCombo->SetItemData(9, 2);
            pCombo->SetSelection(static_cast<int>(i));
            // More than the ten entries, so the list has room for them without scrolling.
            pCombo->SetVisibleItems(12);
            combos.Add(astrCaptions[i], pCombo);
            if (!pFirst)
                pFirst = pCombo;
        }
        auto* pDisabled = new COwnerdrawedCombobox(pPanel, wxID_ANY, wxDefaultPosition, wxSize(330, 34));
        for (const wxString& strItem : astrItems)
            pDisabled->Append(strItem);
        // The card entry again, in a box of the same 34 pixels, to compare with the enabled one
        // above.
        pDisabled->SetSelection(7);
        pDisabled->Disable();
        combos.Add("disabled, cards", pDisabled);
        auto* pGroups = new COwnerdrawedCombobox(pPanel, wxID_ANY, wxDefaultPosition, wxSize(330, -1));
        // Switched on before any entry is appended. Entries in this mode hold four fields
        // separated by single marks, as in "Raise", "AA, KK", "1" and "255", so here the mark is a
        // separator and not an ending.
        pGroups->m_bGroupItems = true;
        pGroups->Append("Base" + s_strDegree + "random" + s_strDegree + "0" + s_strDegree + "0");
        pGroups->Append("Raise" + s_strDegree + "AA, KK" + s_strDegree + "1" + s_strDegree + "255");
        pGroups->SetSelection(1);
        combos.Add("group mode", pGroups);
        m_pFirstCombo = pFirst;

        CSection preview(pPanel, pColumn, "List items: normal, selected, disabled");
        // Follows the item height of the finished combo box: a height of 20 gives 180 + 29 + 24 =
        // 233 pixels.
        const int nPreviewHeight = 9 * pFirst->GetItemHeight() + std::max(29, pFirst->GetItemHeight()) + 24;
        preview.Add("", new CListPreview(pPanel, pFirst, wxSize(500, nPreviewHeight)));
    }
};

} // namespace

// Outside the anonymous namespace: the application macro defines wxGetApp() for it.
class CGalleryApp : public wxApp
{
  public:
    // The base call parses the command line and, through the two overrides below, fills the option
    // members, so it must come before they are read. If it returns false, as it does after a help
    // request or a bad option, the program ends without a window.
    bool OnInit() override
    {
        if (!wxApp::OnInit())
            return false;
        wxFrame* pFrame = nullptr;
        if (m_bGraph) {
            pFrame = CreateGraphGallery();
        } else {
            auto* pGallery = new CGalleryFrame;
            // Deferred until the event loop runs, when the frame is already on screen and the list
            // has a visible box to open from. The option has no effect together with the graph,
            // which has no combo box.
            if (m_bPopup)
                CallAfter([pGallery] { pGallery->m_pFirstCombo->Popup(); });
            pFrame = pGallery;
        }
        pFrame->Show();
        // Zero, the value without the option, and negative numbers leave the window open. A value
        // of 5 starts a single shot of 5000 ms.
        if (m_nQuitAfter > 0) {
            // Closing the only top-level frame also ends the event loop, and with it the program.
            m_timer.Bind(wxEVT_TIMER, [pFrame](wxTimerEvent&) { pFrame->Close(); });
            m_timer.StartOnce(m_nQuitAfter * 1000);
        }
        return true;
    }

    void OnInitCmdLine(wxCmdLineParser& parser) override
    {
        // Called first to keep the standard wxWidgets options, such as help. The empty short names
        // below leave only the long forms.
        wxApp::OnInitCmdLine(parser);
        // The number type makes the parser reject other text, and it matches the long that is
        // passed to Found later.
        parser.AddOption("", "quit-after", "close after this many seconds", wxCMD_LINE_VAL_NUMBER);
        parser.AddSwitch("", "popup", "open the first combo box's list");
        parser.AddSwitch("", "graph", "show the equity-graph plot in both modes");
    }

    bool OnCmdLineParsed(wxCmdLineParser& parser) override
    {
        long nSeconds = 0;
        // Found writes the number only if the option was given; otherwise the member keeps its 0.
        if (parser.Found("quit-after", &nSeconds))
            m_nQuitAfter = static_cast<int>(nSeconds);
        m_bPopup = parser.Found("popup");
        m_bGraph = parser.Found("graph");
        // The base class handles its own options last, and its result decides whether OnInit goes
        // on.
        return wxApp::OnCmdLineParsed(parser);
    }

  private:
    // A member and not a local of OnInit, because destroying a timer stops it and OnInit returns
    // long before it fires.
    wxTimer m_timer;
    int m_nQuitAfter = 0;
    bool m_bPopup = false;
    bool m_bGraph = false;
};

wxIMPLEMENT_APP(CGalleryApp);
