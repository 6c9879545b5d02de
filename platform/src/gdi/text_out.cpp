// text_out.cpp - TextOutW and ExtTextOutW, and the text attributes of device contexts (SetTextAlign,
// SetTextCharacterExtra): a string laid out in the DC's font as glyphs at device positions, then drawn.
#include "gdi/fonts.h"
#include "gdi/font_realizations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// There is a single listener, set by ListenToTextDrawn; while it is null, nothing is told. It is
// called only after a drawing has been submitted successfully.
TextDrawnListener g_textDrawn = nullptr;

BOOL Refuse()
{
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

// A point a distance along the baseline and up from it, from the baseline's start, in device pixels.
struct Baseline {
    // x and y are the baseline's start in device pixels, kept as doubles so alignment shifts are
    // not rounded early. d turns distances along the baseline and up from it into x and y offsets.
    double x, y;
    engine::Direction d;

    POINTFIX Fix(double along, double up) const
    {
        const auto fix = [](double v) {
            // Coordinates are in 28.4 form, so 3.5 pixels becomes 56. They are pinned to
            // ±kDeviceLimit·16 so that text placed far away cannot overflow a FIX.
            return static_cast<FIX>(std::clamp(std::llround(v * 16), -(kDeviceLimit * 16), kDeviceLimit * 16));
        };
        return {fix(x + d.X(along, up)), fix(y + d.Y(along, up))};
    }

    POINTL Pixel(double along) const
    {
        const auto pixel = [](double v) {
            // Glyph positions are whole pixels, rounded from each glyph's exact distance along the
            // baseline.
            return static_cast<LONG>(std::clamp(std::llround(v), -kDeviceLimit, kDeviceLimit));
        };
        return {pixel(x + d.X(along, 0)), pixel(y + d.Y(along, 0))};
    }

    // The four corners of the area from along 0 to length, between up and down.
    std::array<POINTFIX, 4> Area(double length, double top, double bottom) const
    {
        return {Fix(0, top), Fix(length, top), Fix(length, bottom), Fix(0, bottom)};
    }
};

RECTL BoundsOf(const std::array<POINTFIX, 4>& corners)
{
    // This is the smallest box holding all four corners, with each edge rounded to the nearest
    // pixel. For example, a FIX of 40 is 2.5 pixels and rounds to 3.
    FIX left = corners[0].x, top = corners[0].y, right = corners[0].x, bottom = corners[0].y;
    for (const POINTFIX& p : corners) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    const auto pixel = [](FIX v) { return static_cast<LONG>(std::lround(v / 16.0)); };
    return {pixel(left), pixel(top), pixel(right), pixel(bottom)};
}

RECTL OrderedDeviceRect(const DcAttributes& attrs, const RECT& r)
{
    // The corners are ordered after mapping, so a mapping that flips an axis still gives left ≤
    // right and top ≤ bottom.
    const RECTL d = ToDeviceRect(attrs, r.left, r.top, r.right, r.bottom);
    return {std::min(d.left, d.right), std::min(d.top, d.bottom), std::max(d.left, d.right),
            std::max(d.top, d.bottom)};
}

// The SO_ flags and fixed character increment of a string: default placement without a dx array, horizontal
// along an unturned baseline, and the increment when every glyph of fixed-pitch text advances alike.
void Accelerators(const engine::FontRequest& request, const std::vector<LONG>& advances, bool dxGiven, int charExtra,
                  engine::StringLayout& layout)
{
    layout.accel = (dxGiven ? 0 : SO_FLAG_DEFAULT_PLACEMENT) | (request.escapement == 0 ? SO_HORIZONTAL : 0) |
                   (!dxGiven && charExtra != 0 ? SO_CHARACTER_EXTRA : 0);
    // charInc is set only for text with no dx array, on a level baseline, in a fixed-pitch face,
    // where every advance is equal and positive. Advances {8, 8, 8} give 8, while {8, 9} leave
    // charInc as it was.
    const bool even = !advances.empty() && std::all_of(advances.begin(), advances.end(),
                                                       [&](LONG a) { return a == advances.front(); });
    if (!dxGiven && request.escapement == 0 && engine::IsFixedPitchFace(*request.face) && even && advances.front() > 0)
        layout.charInc = static_cast<ULONG>(advances.front());
}

BOOL ExtTextOutImpl(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c,
                    const INT* lpDx)
{
    const auto dc = DcOrFail(hdc);
    if (dc == nullptr)
        return FALSE;
    if (c > kMaxTextChars || (c > 0 && lpString == nullptr))
        return Refuse();
    DcAttributes& attrs = dc->attrs;
    // With TA_UPDATECP, x and y are ignored and the text starts at the DC's current position.
    const bool updateCp = (attrs.textAlign & TA_UPDATECP) != 0;
    const POINT reference = updateCp ? attrs.position : POINT{x, y};
    POINTL start;
    // If mapping the reference point to the device fails, nothing is drawn and the call fails.
    if (!ToDevice(attrs, reference.x, reference.y, start))
        return FALSE;

    TextDrawing text;
    text.font = RealizeFont(*dc);
    text.realization = RealizationFor(dc, text.font);
    const engine::FontMetrics metrics = engine::MetricsOf(text.font);
    std::vector<LONG> advances = CharacterAdvances(text.font, lpString, c, attrs.charExtra);
    // The caller's dx values replace the font's advances, so the character extra is not added to
    // them. Accelerators likewise omits SO_CHARACTER_EXTRA when dx values are given.
    if (lpDx != nullptr)
        std::copy_n(lpDx, c, advances.begin());
    double total = 0;
    for (const LONG advance : advances)
        total += advance;

    // The reference point is the cell's corner or middle, on its top, baseline or bottom, as the alignment says.
    const UINT align = attrs.textAlign;
    // TA_CENTER shares its bits with TA_RIGHT, and TA_BASELINE shares its bits with TA_BOTTOM, so
    // the wider value is tested first. For a string 60 pixels wide, centring sets shift to 30.
    const double shift = (align & TA_CENTER) == TA_CENTER ? total / 2 : (align & TA_RIGHT) ? total : 0;
    const double rise = (align & TA_BASELINE) == TA_BASELINE ? 0
                        : (align & TA_BOTTOM)                ? metrics.descent
                                                             : -static_cast<double>(metrics.ascent);
    const engine::Direction d = engine::DirectionOf(text.font);
    // The start is moved back by the shift and up by the rise along the font's own direction, so
    // turned text aligns along its own baseline.
    const Baseline baseline = {start.x + d.X(-shift, rise), start.y + d.Y(-shift, rise), d};

    engine::StringLayout& layout = text.layout;
    layout.text.assign(lpString != nullptr ? lpString : u"", c);
    double along = 0;
    for (UINT i = 0; i < c; ++i) {
        // Each glyph goes at the rounded pixel of its running total, so rounding never builds up
        // along the string.
        layout.glyphs.push_back(engine::GlyphOf(text.font, lpString[i]));
        layout.positions.push_back(baseline.Pixel(along));
        along += advances[i];
    }
    Accelerators(text.font, advances, lpDx != nullptr, attrs.charExtra, layout);
    // The background runs the full length of the string, from the ascent above the baseline down
    // to the descent below it.
    text.background = baseline.Area(total, metrics.ascent, -static_cast<double>(metrics.descent));
    layout.background = BoundsOf(text.background);
    const double underline = -static_cast<double>(metrics.underlinePosition);
    const double strikeOut = metrics.strikeOutPosition;
    if (text.font.underline)
        text.lines.push_back(baseline.Area(total, underline, underline - metrics.underlineThickness));
    if (text.font.strikeOut)
        text.lines.push_back(baseline.Area(total, strikeOut, strikeOut - metrics.strikeOutThickness));
    // ETO_OPAQUE and ETO_CLIPPED take effect only when a rectangle is given; without one, the
    // flags are ignored.
    if ((options & ETO_OPAQUE) && lprect != nullptr)
        text.opaque = OrderedDeviceRect(attrs, *lprect);
    if ((options & ETO_CLIPPED) && lprect != nullptr)
        text.clip = OrderedDeviceRect(attrs, *lprect);

    // The cells' box in logical coordinates, for the listener: a level text in plain pixels only.
    const bool told = g_textDrawn != nullptr && text.font.escapement == 0 && attrs.mapMode == MM_TEXT;
    const LONG left = reference.x - static_cast<LONG>(std::lround(shift));
    // For TA_TOP, rise is minus the ascent, so top is reference.y itself. For TA_BASELINE, top is
    // reference.y minus the ascent.
    const LONG top = reference.y - static_cast<LONG>(std::lround(rise + metrics.ascent));
    const RECT box = {left, top, left + static_cast<LONG>(std::lround(total)),
                      top + static_cast<LONG>(std::lround(metrics.ascent + metrics.descent))};
    // A failed submission returns before the listener is told and before the current position
    // moves.
    if (!SubmitDrawing(*dc, {attrs.draw, std::move(text)}))
        return FALSE;
    // An empty string is not reported. The caller's rectangle is passed on only when the text was
    // clipped to it.
    if (told && c > 0)
        g_textDrawn(hdc, std::u16string_view(lpString, c), box, (options & ETO_CLIPPED) != 0 ? lprect : nullptr);
    // The current position moves past the text, the way it was drawn from it.
    if (updateCp) {
        // Left-aligned text moves the current position forward by the string's width,
        // right-aligned text moves it back, and centred text leaves it in place. With TA_RIGHT and
        // a width of 60, level text moves x back by 60.
        const double moved = (align & TA_CENTER) == TA_CENTER ? 0 : (align & TA_RIGHT) ? -total : total;
        attrs.position.x += static_cast<LONG>(std::lround(d.X(moved, 0)));
        attrs.position.y += static_cast<LONG>(std::lround(d.Y(moved, 0)));
    }
    return TRUE;
}

} // namespace

void ListenToTextDrawn(TextDrawnListener listener)
{
    // A new listener replaces any earlier one, and null stops the notifications.
    g_textDrawn = listener;
}

} // namespace platform

BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c)
{
    // A negative count is refused here, before it could become a huge unsigned count.
    if (c < 0)
        return platform::Refuse();
    return platform::ExtTextOutImpl(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}

BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c,
                        const INT* lpDx)
{
    return platform::ExtTextOutImpl(hdc, x, y, options, lprect, lpString, c, lpDx);
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align)
{
    const auto dc = platform::DcOrFail(hdc);
    if (dc == nullptr)
        return GDI_ERROR;
    // Only bits within TA_MASK are kept. The answer is the previous alignment.
    return std::exchange(dc->attrs.textAlign, align & TA_MASK);
}

UINT WINAPI GetTextAlign(HDC hdc)
{
    const auto dc = platform::DcOrFail(hdc);
    return dc != nullptr ? dc->attrs.textAlign : GDI_ERROR;
}

int WINAPI SetTextCharacterExtra(HDC hdc, int extra)
{
    const auto dc = platform::DcOrFail(hdc);
    if (dc == nullptr)
        return static_cast<int>(0x80000000);
    // No range is checked. The answer is the previous extra, and the new one is handed to
    // CharacterAdvances by later text calls.
    return std::exchange(dc->attrs.charExtra, extra);
}

int WINAPI GetTextCharacterExtra(HDC hdc)
{
    const auto dc = platform::DcOrFail(hdc);
    return dc != nullptr ? dc->attrs.charExtra : static_cast<int>(0x80000000);
}
