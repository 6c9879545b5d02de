#pragma once
// tab_layout.h - index-tab sheets: their sizes, how the tabs of a set share the sheet's edge, and where a tab's
// text goes. Both modules place tab texts by it: the graphics module puts each captured text at its place on the
// index sheet, and the interface module clips the text it draws to the tab around that place. Sizes are in
// tenths of a millimetre unless said otherwise.

#include "settings/store/list_group_records.h"
#include "win/windows.h"

constexpr WORD kTabPaperA4 = 1033;   // the A4-based tab sheet; any other code is the Letter-based one

// The device point, in pixels, at which the interface module draws a tab text into the capture; the graphics
// module moves the captured drawing so that this point lands on the text's place on the index sheet.
constexpr LONG kTabTextOrigin = 1000;

struct TAB_SHEET {
    LONG width;        // the sheet without its tab
    LONG length;
    LONG tabWidth;     // the sheet with its tab
    LONG textInset;    // from the sheet's edge to where the tab's text starts
};

// The tab sheet of the paper code.
const TAB_SHEET& FindTabSheet(WORD paperCode);

// The position (across, along) of tab index's text (0-based) of count tabs: tabs share the sheet's length
// after the start and end margins and the gaps between them (start, gap and end in millimetres); alignment 2
// centres the text on its tab and 3 puts it at the tab's end; offset (millimetres) and the text's extent
// (textExtent, in 1/144 inch) place it across, before the edge for side 1 and behind it otherwise. For
// direction 1 the point is (across, along), for any other (sheet length - along, across). FALSE with (0, 0)
// when there are no tabs (FALSE alone without pptl).
BOOL TabPosition(LONG direction, WORD paperCode, LONG count, LONG index, LONG start, LONG gap, LONG end,
                 LONG offset, LONG alignment, LONG textExtent, LONG side, POINTL* pptl);

// Tab index's own part of the strip (0-based, of count tabs shared out as TabPosition shares them): across from
// the sheet's width to the tab's outer edge, along from the tab's start to its end. For direction 1 (sheet
// width, start, tab width, end); for any other turned as TabPosition turns its point, (sheet length - end,
// sheet width, sheet length - start, tab width). FALSE with an empty rectangle when there are no tabs (FALSE
// alone without prcl).
BOOL TabRect(LONG direction, WORD paperCode, LONG count, LONG index, LONG start, LONG gap, LONG end, RECTL* prcl);

// A tab text on the index sheet: the point the captured text's origin is put on, and the tab it belongs to.
struct TAB_TEXT_PLACE {
    POINTL place;
    RECTL  tab;
};

// Where the text of a tab entry goes on an index sheet of the list's index paper: strip 1 on a portrait sheet
// (the strip on the right), 2 on a landscape one (along the bottom); tabNumber the entry's tab in the set (one
// the set does not have, 0 before automatic numbering or one beyond the set, takes the nearest tab);
// direction, alignment and points the entry's text direction, position and size. The text of direction 1 is
// placed before the tab's edge, the turned directions 2 and 3 behind it. FALSE, with a zeroed place, when the
// index paper has no tabs.
BOOL FindTabTextPlace(const INDEX_PAPER_SETTINGS& paper, LONG strip, LONG tabNumber, LONG direction, LONG alignment,
                  LONG points, TAB_TEXT_PLACE* pPlace);
