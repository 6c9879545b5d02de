// list_view_test.cpp - list views in report form: state changes asked and told row by row, the old selection
// first, refusals and nesting; a user's click; sorting, searching and texts within their buffers; and image
// lists keeping their pictures' transparent pixels.
#include "platform/user/dialog_fixture.h"
#include "win/commctrl.h"

using namespace dialog_test;

namespace {

// Names the list view notifications that the log keeps; any other code gives nullptr, and
// RunList's handler passes that over.
const char* CodeName(UINT code)
{
    switch (code) {
    case LVN_ITEMCHANGING: return "CHANGING";
    case LVN_ITEMCHANGED:  return "CHANGED";
    case LVN_INSERTITEM:   return "INSERT";
    case LVN_DELETEITEM:   return "DELETE";
    case LVN_DELETEALLITEMS: return "DELETEALL";
    case NM_CLICK:         return "NM_CLICK";
    case NM_DBLCLK:        return "NM_DBLCLK";
    case LVN_COLUMNCLICK:  return "COLUMNCLICK";
    case LVN_KEYDOWN:      return "KEY";
    default:               return nullptr;
    }
}

// Appends each text as a new row, since an iItem of 1000 is past the end. Each call numbers its
// params from 10 in steps of 10, so Alpha, Beta and Gamma get 10, 20 and 30.
void AddRows(HWND list, std::initializer_list<const char16_t*> texts)
{
    LPARAM param = 10;
    for (const char16_t* text : texts) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = 1000;
        item.pszText = const_cast<LPWSTR>(text);
        item.lParam = param;
        param += 10;
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

// Changes only the bits named in mask on one row and returns LVM_SETITEMSTATE's answer, which is
// FALSE when the parent refuses the change.
BOOL SetState(HWND list, int row, UINT state, UINT mask)
{
    LVITEMW item = {};
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
}

} // namespace

// The three function fields are set by a test before it calls RunList, and they hook into the
// notification handler that RunList installs.
class ListViews : public DialogTest {
protected:
    // Writes down the list view's notifications "CHANGING row old>new", refusing a change when refuse says so;
    // then runs the dialog with body inside WM_INITDIALOG after three rows are added and the log cleared.
    void RunList(const std::function<void(HWND dialog, HWND list)>& body, const std::string& steps = "")
    {
        // Notifications from other controls and codes that CodeName does not know return FALSE,
        // which leaves them to the default handling.
        Rec().react[WM_NOTIFY] = [this](HWND dialog, WPARAM, LPARAM lParam) {
            const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
            const char* name = CodeName(nm->hdr.code);
            if (name == nullptr || nm->hdr.idFrom != static_cast<UINT_PTR>(kIdListView))
                return FALSE;
            // For example "CHANGING 0 0>3" gives the code, the row, and then the old and new
            // states; LVIS_FOCUSED is 1 and LVIS_SELECTED is 2, so 3 means both.
            std::string line = std::string(name) + " " + std::to_string(nm->iItem);
            if (nm->hdr.code == LVN_COLUMNCLICK)
                line += " column " + std::to_string(nm->iSubItem);
            // A key press logs its virtual key instead of a row and goes to keyDown; the early
            // return skips the refusal and result steps.
            if (nm->hdr.code == LVN_KEYDOWN) {
                const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
                Rec().log.push_back(std::string(name) + " " + std::to_string(key->wVKey));
                if (keyDown)
                    keyDown(dialog, key->wVKey);
                return TRUE;
            }
            if (nm->hdr.code == LVN_ITEMCHANGING || nm->hdr.code == LVN_ITEMCHANGED)
                line += " " + std::to_string(nm->uOldState) + ">" + std::to_string(nm->uNewState);
            Rec().log.push_back(line);
            // Only LVN_ITEMCHANGING can be refused. A TRUE result tells the list view to leave the
            // row as it was.
            const bool refused = nm->hdr.code == LVN_ITEMCHANGING && refuse && refuse(*nm);
            // changed runs while the list view is still inside its notification, so any state set
            // there nests within the outer change.
            if (nm->hdr.code == LVN_ITEMCHANGED && changed)
                changed(dialog, *nm);
            // The answer has to travel in DWL_MSGRESULT; the procedure's TRUE only says that the
            // message was handled.
            SetWindowLongW(dialog, DWL_MSGRESULT, refused ? TRUE : FALSE);
            return TRUE;
        };
        // The rows are added and the log is cleared before body runs, so their insert
        // notifications never reach Told. Returning FALSE keeps whatever focus was set during
        // initialisation.
        Rec().react[WM_INITDIALOG] = [body](HWND dialog, WPARAM, LPARAM) {
            const HWND list = GetDlgItem(dialog, kIdListView);
            AddRows(list, {u"Alpha", u"Beta", u"Gamma"});
            Rec().log.clear();
            body(dialog, list);
            return FALSE;
        };
        // steps are extra script lines, each indented two spaces; "click 2" always comes last to
        // close the dialog.
        host::SetUserScript("dialog 190\n" + steps + "  click 2\n");
        Run(kListViewDialog);
        const auto failures = host::UserScriptFailures();
        // As in the dialog tests, front() is read only when the check fails, and it fails only
        // when failures is not empty.
        EXPECT_TRUE(failures.empty()) << failures.front();
    }

    // The notifications only.
    static std::vector<std::string> Told()
    {
        std::vector<std::string> told;
        for (const std::string& line : Rec().log)
            if (line.rfind("WM_", 0) != 0)
                told.push_back(line);
        return told;
    }

    // Asked about each LVN_ITEMCHANGING; true refuses the change, and an empty function accepts
    // every change.
    std::function<bool(const NMLISTVIEW&)> refuse;
    // Called after each LVN_ITEMCHANGED has been logged, from inside the notification.
    std::function<void(HWND, const NMLISTVIEW&)> changed;
    // Called with the virtual key of each LVN_KEYDOWN after it has been logged.
    std::function<void(HWND, WORD)> keyDown;
};

TEST_F(ListViews, SettingAStateAsksAndTellsRowByRowTheOldSelectionFirst)
{
    // Row 0 goes from nothing to selected and focused (0>3). Doing the same to row 2 first takes
    // both bits from row 0 (3>0), asking and telling, and then changes row 2. The third call sets
    // a bit row 2 already has.
    RunList([](HWND, HWND list) {
        SetState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Rec().log.push_back("--");
        SetState(list, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Rec().log.push_back("--");
        SetState(list, 2, LVIS_SELECTED, LVIS_SELECTED);   // no change: nothing told
    });
    EXPECT_EQ(Told(), (std::vector<std::string>{"CHANGING 0 0>3", "CHANGED 0 0>3", "--", "CHANGING 0 3>0",
                                                "CHANGED 0 3>0", "CHANGING 2 0>3", "CHANGED 2 0>3", "--"}));
}

TEST_F(ListViews, ARefusedChangeStaysUndoneAndAChangeMadeWhileToldNests)
{
    // Row 1's change is refused. When row 2 becomes selected, the changed handler cuts row 0 from
    // inside LVN_ITEMCHANGED.
    refuse = [](const NMLISTVIEW& nm) { return nm.iItem == 1; };
    changed = [](HWND dialog, const NMLISTVIEW& nm) {
        if (nm.iItem == 2 && (nm.uNewState & LVIS_SELECTED) != 0)
            SetState(GetDlgItem(dialog, kIdListView), 0, LVIS_CUT, LVIS_CUT);
    };
    BOOL refused = TRUE;
    LRESULT state1 = -1;
    LRESULT state0 = -1;
    RunList([&](HWND, HWND list) {
        // A refused change answers FALSE, leaves row 1's selected bit at 0 and tells no CHANGED.
        refused = SetState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
        state1 = SendMessageW(list, LVM_GETITEMSTATE, 1, LVIS_SELECTED);
        Rec().log.push_back("--");
        SetState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
        Rec().log.push_back("returned");
        // LVIS_CUT is 4, so the nested call shows as "0 0>4". Row 0 was never selected, so
        // selecting row 2 takes nothing from another row first.
        state0 = SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_CUT);
    });
    EXPECT_FALSE(refused);
    EXPECT_EQ(state1, 0);
    EXPECT_EQ(state0, LVIS_CUT);
    EXPECT_EQ(Told(), (std::vector<std::string>{"CHANGING 1 0>2", "--", "CHANGING 2 0>2", "CHANGED 2 0>2",
                                                "CHANGING 0 0>4", "CHANGED 0 0>4", "returned"}))
        << "the change made inside LVN_ITEMCHANGED is told before the outer call returns";
}

TEST_F(ListViews, AUsersClickSelectsTheRowThenSaysSo)
{
    LRESULT selected = -1;
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        selected = SendDlgItemMessageW(dialog, kIdListView, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    // Row 0 starts selected and focused, and the script picks the row whose text is Beta.
    RunList([](HWND, HWND list) { SetState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); },
            "  pick 1901 \"Beta\"\n");
    std::vector<std::string> told = Told();
    told.erase(told.begin(), told.begin() + 2);   // the selection set by message
    // The click first takes row 0's selection (3>1, keeping its focus), then its focus (1>0), and
    // only then gives row 1 both (0>3). NM_CLICK comes last.
    EXPECT_EQ(told, (std::vector<std::string>{"CHANGING 0 3>1", "CHANGED 0 3>1", "CHANGING 0 1>0", "CHANGED 0 1>0",
                                              "CHANGING 1 0>3", "CHANGED 1 0>3", "NM_CLICK 1"}));
    EXPECT_EQ(selected, 1);
}

TEST_F(ListViews, KeysAreToldFirstAndDoubleClicksAndHeadersSaySo)
{
    LRESULT focused = -1;
    LRESULT rows = -1;
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        focused = SendDlgItemMessageW(dialog, kIdListView, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
        rows = SendDlgItemMessageW(dialog, kIdListView, LVM_GETITEMCOUNT, 0, 0);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    // The parent deletes the focused row when it hears of Delete: the list view then moves nothing.
    keyDown = [](HWND dialog, WORD vk) {
        const HWND list = GetDlgItem(dialog, kIdListView);
        // Deletes the focused row while the list view is still handling the key it has just told
        // about.
        if (vk == VK_DELETE)
            SendMessageW(list, LVM_DELETEITEM,
                         static_cast<WPARAM>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)), 0);
    };
    // Two columns and two more rows make five rows, Alpha to Epsilon; the log is cleared again so
    // that only the script's notifications count.
    RunList([](HWND, HWND list) {
        for (const char16_t* title : {u"Name", u"Size"}) {
            LVCOLUMNW column = {LVCF_TEXT | LVCF_WIDTH, 0, 60, const_cast<LPWSTR>(title), 0, 0, 0, 0};
            SendMessageW(list, LVM_INSERTCOLUMNW, 9, reinterpret_cast<LPARAM>(&column));
        }
        AddRows(list, {u"Delta", u"Epsilon"});
        Rec().log.clear();
    },
            "  dblclick 1901 #3\n  key 1901 pageup\n  key 1901 down\n  key 1901 delete\n  column 1901 1\n");
    std::vector<std::string> told;
    // Drops the CHANGING and CHANGED lines and keeps the clicks, keys, deletions and header
    // clicks.
    for (const std::string& line : Told())
        if (line.rfind("CHANG", 0) != 0)
            told.push_back(line);
    // 33, 40 and 46 are the virtual keys for Page Up, Down and Delete. Each is told before the
    // list view acts on it, and the parent's deletion of row 1 follows its key.
    EXPECT_EQ(told, (std::vector<std::string>{"NM_CLICK 3", "NM_DBLCLK 3", "KEY 33", "KEY 40", "KEY 46", "DELETE 1",
                                              "COLUMNCLICK -1 column 1"}));
    EXPECT_EQ(rows, 4) << "the parent's delete";
    EXPECT_EQ(focused, -1) << "Page Up went to the first row shown, down to the second, which went";
}

TEST_F(ListViews, ARowsPartsLieInItsFirstColumnAndItsCellsInTheirColumns)
{
    // LVM_GETITEMRECT reads the part it is asked for from left. LVM_GETSUBITEMRECT also reads the
    // sub-item from top. So each RECT starts out holding its question.
    RECT icon = {LVIR_ICON, 0, 0, 0};
    RECT label = {LVIR_LABEL, 0, 0, 0};
    RECT bounds = {LVIR_BOUNDS, 0, 0, 0};
    RECT cell = {LVIR_BOUNDS, 1, 0, 0};   // sub-item 1
    // 7 is none of the LVIR_ values, so the request must be refused.
    RECT bad = {7, 0, 0, 0};
    LRESULT badAnswer = TRUE;
    RunList([&](HWND, HWND list) {
        // Inserted at 9, past the end, each column lands last: column 0 spans 0 to 85 and column 1
        // spans 85 to 125.
        for (const int width : {85, 40}) {
            LVCOLUMNW column = {LVCF_WIDTH, 0, width, nullptr, 0, 0, 0, 0};
            SendMessageW(list, LVM_INSERTCOLUMNW, 9, reinterpret_cast<LPARAM>(&column));
        }
        // A 16-pixel small image list gives the icon part its width: the icon spans 0 to 16, the
        // label 16 to 85 (the rest of column 0), and the bounds run to 125 across both columns.
        const HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR | ILC_MASK, 2, 0);
        SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
        SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&icon));
        SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label));
        SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&bounds));
        SendMessageW(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&cell));
        badAnswer = SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&bad));
        // The list view is given no image list again before the list is destroyed, so it keeps no
        // destroyed handle.
        SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
        ImageList_Destroy(images);
    });
    EXPECT_EQ(icon.left, 0);
    EXPECT_EQ(icon.right, 16);
    EXPECT_EQ(label.left, 16);
    EXPECT_EQ(label.right, 85);
    EXPECT_EQ(bounds.right, 125);
    EXPECT_EQ(cell.left, 85);
    EXPECT_EQ(cell.right, 125);
    EXPECT_EQ(icon.top, label.top);
    EXPECT_EQ(icon.bottom - icon.top, label.bottom - label.top);
    EXPECT_EQ(badAnswer, FALSE) << "an unknown part";
}

// Puts larger params first, so rows with 10, 20 and 30 end up as Gamma, Beta, Alpha. Logging sort
// shows that LVM_SORTITEMS passes its wParam through to the function.
static int CALLBACK Descending(LPARAM a, LPARAM b, LPARAM sort)
{
    Rec().log.push_back("compare " + std::to_string(sort));
    return a > b ? -1 : a < b ? 1 : 0;
}

TEST_F(ListViews, RowsSortByTheCallersFunctionAndAreFoundAndReadWithinTheirBuffers)
{
    RunList([](HWND, HWND list) {
        LVCOLUMNW column = {LVCF_TEXT | LVCF_WIDTH, 0, 80, const_cast<LPWSTR>(u"Name"), 0, 0, 0, 0};
        EXPECT_EQ(SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column)), 0);
        LVITEMW sub = {};
        sub.iSubItem = 1;
        sub.pszText = const_cast<LPWSTR>(u"second");
        // Row 2 is Gamma before the sort; giving it sub-item text shows that the text travels with
        // its row.
        EXPECT_TRUE(SendMessageW(list, LVM_SETITEMTEXTW, 2, reinterpret_cast<LPARAM>(&sub)));
        EXPECT_TRUE(SendMessageW(list, LVM_SORTITEMS, 7, reinterpret_cast<LPARAM>(Descending)));
        EXPECT_NE(std::find(Rec().log.begin(), Rec().log.end(), "compare 7"), Rec().log.end());
        // A 4-character buffer holds 3 characters and the terminator. Gamma, now row 0, reads back
        // as "Gam" and the answer is 3.
        WCHAR text[4] = {};
        LVITEMW item = {};
        item.pszText = text;
        item.cchTextMax = 4;
        EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item)), 3) << "cut to the buffer";
        EXPECT_EQ(std::u16string(text), u"Gam");
        item.iSubItem = 1;
        item.cchTextMax = 4;
        SendMessageW(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(std::u16string(text), u"sec") << "the sub-item moved with its row";

        struct Find {
            UINT flags;
            const char16_t* text;
            LPARAM param;
            int start;
            LRESULT found;
        };
        // Param 10 finds Alpha, now row 2. A whole-text search ignores case ("beta" finds 1) but
        // needs the whole text, so "Bet" finds nothing unless LVFI_PARTIAL is set. A start of 0
        // searches after row 0, so Gamma at row 0 is found only with LVFI_WRAP.
        const Find finds[] = {
            {LVFI_PARAM, nullptr, 10, -1, 2},  {LVFI_STRING, u"beta", 0, -1, 1}, {LVFI_STRING, u"Bet", 0, -1, -1},
            {LVFI_PARTIAL, u"Bet", 0, -1, 1},  {LVFI_STRING, u"Gamma", 0, 0, -1},
            {LVFI_STRING | LVFI_WRAP, u"Gamma", 0, 0, 0},
        };
        for (const Find& f : finds) {
            LVFINDINFOW info = {f.flags, f.text, f.param, {0, 0}, 0};
            EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(f.start), reinterpret_cast<LPARAM>(&info)),
                      f.found)
                << f.flags;
        }
        // With no colour set, the background is the system's COLOR_WINDOW.
        EXPECT_EQ(SendMessageW(list, LVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(GetSysColor(COLOR_WINDOW)));
    });
}

TEST_F(ListViews, AnImageListKeepsItsPicturesAndTheirTransparentPixels)
{
    // A strip of two 2x2 pictures: the first red with a magenta corner, the second blue.
    const HDC screen = GetDC(nullptr);
    const HBITMAP strip = CreateCompatibleBitmap(screen, 4, 2);
    const HDC dc = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(dc, strip);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            SetPixel(dc, x, y, x < 2 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    SetPixel(dc, 0, 0, RGB(255, 0, 255));
    // Puts the original bitmap back, so the strip is no longer selected in dc when it is added to
    // the list.
    SelectObject(dc, old);

    // Pictures of 2x2 pixels, with room for 2 at first and growth by 2.
    const HIMAGELIST list = ImageList_Create(2, 2, ILC_COLOR24 | ILC_MASK, 2, 2);
    ASSERT_NE(list, nullptr);
    // The 4x2 strip splits into two pictures, with the first at index 0; pixels of the mask colour
    // become transparent.
    EXPECT_EQ(ImageList_AddMasked(list, strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    // Adding no bitmap answers -1 and leaves the count at 2.
    EXPECT_EQ(ImageList_Add(list, nullptr, nullptr), -1);

    // The target is filled with green, so that a transparent pixel shows as green.
    const HBITMAP target = CreateCompatibleBitmap(screen, 4, 2);
    SelectObject(dc, target);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            SetPixel(dc, x, y, RGB(0, 255, 0));
    // Picture 0 is drawn transparent at 0,0 and picture 1 normally at 2,0. Index 2 does not exist,
    // so drawing it fails.
    EXPECT_TRUE(ImageList_Draw(list, 0, dc, 0, 0, ILD_TRANSPARENT));
    EXPECT_TRUE(ImageList_Draw(list, 1, dc, 2, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(list, 2, dc, 0, 0, ILD_NORMAL));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 255, 0)) << "the transparent corner shows what was there";
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 3, 1), RGB(0, 0, 255));
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    DeleteObject(strip);
    DeleteObject(target);
    EXPECT_TRUE(ImageList_Destroy(list));
    // Only the first ImageList_Destroy succeeds; after that, the list's count reads 0.
    EXPECT_FALSE(ImageList_Destroy(list));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
}

TEST_F(ListViews, AClickOnAColumnHeaderTellsTheColumnAndLeavesTheRowsAlone)
{
    RunList(
        [](HWND, HWND list) {
            // Three columns 40, 60 and 80 wide, the last one centred; LVM_GETCOLUMNW then fills in
            // only the format it was asked for.
            for (int c = 0; c < 3; ++c) {
                LVCOLUMNW column = {LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, c == 2 ? LVCFMT_CENTER : LVCFMT_LEFT, 40 + 20 * c,
                                    const_cast<LPWSTR>(u"Column"), 0, c, 0, 0};
                SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
            }
            LVCOLUMNW read = {LVCF_FMT, 0, 0, nullptr, 0, 0, 0, 0};
            EXPECT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, 2, reinterpret_cast<LPARAM>(&read)));
            EXPECT_EQ(read.fmt, LVCFMT_CENTER);
        },
        "  column 1901 2\n  column 1901 0\n");
    // A header click tells row -1 and the column, and changes no row's state, so Told holds
    // nothing else.
    EXPECT_EQ(Told(), (std::vector<std::string>{"COLUMNCLICK -1 column 2", "COLUMNCLICK -1 column 0"}));

    // A header that is no button tells nothing.
    Rec().log.clear();
    RunList(
        [](HWND, HWND list) {
            LVCOLUMNW column = {LVCF_WIDTH, 0, 60, nullptr, 0, 0, 0, 0};
            SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
            // The style is set after the column exists, so it has to reach a header that is
            // already made.
            SetWindowLongW(list, GWL_STYLE, GetWindowLongW(list, GWL_STYLE) | LVS_NOSORTHEADER);
        },
        "  column 1901 0\n");
    EXPECT_EQ(Told(), std::vector<std::string>{});
}

TEST_F(ListViews, ColumnsWiderThanTheListScrollUnderAHorizontalBar)
{
    // Three columns of 120 pixels in a list 210 wide: a bar along the bottom takes a row's room; a click on its
    // right arrow moves every cell a little to the left, one in the channel a page; no further than the last
    // column's end. A header scrolled out of sight is still the user's to click.
    int rowsWithout = 0, rowsWith = 0;
    LONG start = 0, afterArrow = 0, afterPage = 0, furthest = 0, clientRight = 0;
    RunList(
        [&](HWND, HWND list) {
            // Read before any columns exist, while there is no horizontal bar.
            rowsWithout = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
            for (int c = 0; c < 3; ++c) {
                LVCOLUMNW column = {LVCF_WIDTH, 0, 120, nullptr, 0, c, 0, 0};
                SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
            }
            rowsWith = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
            RECT rc;
            GetClientRect(list, &rc);
            clientRight = rc.right;
            const auto lastCell = [&] {
                RECT cell = {LVIR_BOUNDS, 2, 0, 0};
                SendMessageW(list, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
                return cell;
            };
            // Clicks 4 pixels above the client area's bottom: right minus 4 hits the right arrow,
            // and right minus 30 hits the channel.
            const auto click = [&](LONG x) { SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, rc.bottom - 4)); };
            // Column 2 starts at 120 + 120 = 240 before any scrolling.
            start = lastCell().left;
            click(rc.right - 4);
            // One arrow click moves column 2 from 240 to 232.
            afterArrow = lastCell().left;
            click(rc.right - 30);
            afterPage = lastCell().left;
            // Ten more page clicks are more than the scroll needs. They stop where the last
            // column's end, 360 unscrolled, meets the client area's right side.
            for (int i = 0; i < 10; ++i)
                click(rc.right - 30);
            furthest = lastCell().right;
        },
        "  column 1901 0\n");
    EXPECT_EQ(rowsWith, rowsWithout - 1);
    EXPECT_EQ(start, 240);
    EXPECT_EQ(afterArrow, start - 8);
    EXPECT_LT(afterPage, afterArrow - 100);
    EXPECT_EQ(furthest, clientRight) << "the last column's end at the list's right side";
    EXPECT_EQ(Told(), (std::vector<std::string>{"COLUMNCLICK -1 column 0"})) << "scrolled back into sight first";
}

TEST_F(ListViews, ARowPickedOutOfViewIsScrolledIntoItBesideAVerticalBar)
{
    // Twenty rows in a list of three: a pick of the last scrolls it into view; a click on the vertical bar's lower
    // arrow scrolls by a row.
    LRESULT topAfterArrow = -1, topAfterPick = -1;
    RECT last = {}, client = {};
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        const HWND list = GetDlgItem(dialog, kIdListView);
        topAfterPick = SendMessageW(list, LVM_GETTOPINDEX, 0, 0);
        last.left = LVIR_BOUNDS;
        // Row 19's bounds, read after the pick, have to end inside the client area.
        SendMessageW(list, LVM_GETITEMRECT, 19, reinterpret_cast<LPARAM>(&last));
        GetClientRect(list, &client);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    RunList(
        [&](HWND, HWND list) {
            // Seventeen more rows after Alpha, Beta and Gamma make twenty, rows 0 to 19, and each
            // new text matches its row's index.
            AddRows(list, {u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12", u"13", u"14", u"15",
                           u"16", u"17", u"18", u"19"});
            RECT rc;
            GetClientRect(list, &rc);
            // With only a vertical bar, the client area's bottom-right corner is that bar's lower
            // arrow; one click moves the top row from 0 to 1.
            SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.right - 4, rc.bottom - 4));
            topAfterArrow = SendMessageW(list, LVM_GETTOPINDEX, 0, 0);
        },
        "  pick 1901 #19\n");
    EXPECT_EQ(topAfterArrow, 1);
    EXPECT_GT(topAfterPick, 1);
    EXPECT_LE(last.bottom, client.bottom) << "the row picked shows";
    EXPECT_EQ(Told().back(), "NM_CLICK 19");
}
