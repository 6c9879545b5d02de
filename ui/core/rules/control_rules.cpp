// control_rules.cpp - control-rule evaluation and its queries.
#include "ui/core/rules/control_rules.h"

#include "settings/base/global_memory.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/rule_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>


static bool ValueMatches(WORD wControl, WORD wValue)
{
    return static_cast<SHORT>(GetItemValue(wControl)) == static_cast<SHORT>(wValue);
}

static bool SameValue(WORD wHeld, WORD wValue)
{
    return static_cast<SHORT>(wHeld) == static_cast<SHORT>(wValue);
}

namespace {

// The values of every control the rule rows read, each read once: UpdateControlRules runs many times for
// every change the user makes, and reading the rows' controls one row at a time was most of its work.
class RuleInputValues {
public:
    void Read()
    {
        const WORD* pControls = RuleInputControls(&m_count);
        for (WORD k = 0; k < m_count; ++k)
            m_values[k] = GetItemValue(pControls[k]);
    }
    WORD Source(WORD wRow) const { return m_values[m_pSources[wRow]]; }
    WORD Condition(WORD wRow) const { return m_values[m_pConditions[wRow]]; }
    bool operator==(const RuleInputValues& other) const
    {
        return m_count == other.m_count && std::equal(m_values, m_values + m_count, other.m_values);
    }

private:
    WORD m_count = 0;
    WORD m_values[kMaxRuleInputs] = {};
    const WORD* m_pSources = ControlRuleInputs();
    const WORD* m_pConditions = OptionRuleInputs();
};

// Which callback rows of the control-rule table enabled their target, a bit a row.
using CallbackStates = std::array<uint32_t, (kControlRuleRowCount + 31) / 32>;

// What a pass read and what it left. The pass's states are a function of the tables' counts, the callbacks'
// answers and the values the rows read: a pass that finds all three as the last one found them takes that
// pass's states instead of working them out again, as happens for most passes of a resolve.
struct RulePass {
    bool valid = false;
    UI_TABLE_COUNTS counts = {};
    CallbackStates callbacks = {};
    RuleInputValues values;
    DWORD controlStates[kControlRuleRowCount] = {};
    DWORD optionResults[kOptionRuleRowCount] = {};
    DWORD thirdResults[kThirdRuleRowCount + 1] = {};
};

RulePass g_lastPass;

bool SameCounts(const UI_TABLE_COUNTS& a, const UI_TABLE_COUNTS& b)
{
    return a.wControlRules == b.wControlRules && a.wOptionRules == b.wOptionRules && a.wThirdRules == b.wThirdRules;
}

// MatchRuleRow with the value of a row's source given by sourceValue(row); wRow lies in the table.
template <typename SourceValue>
DWORD MatchRows(const CONTROL_RULE* pRows, WORD count, WORD wRow, SourceValue sourceValue)
{
    if (SameValue(sourceValue(wRow), pRows[wRow].wSourceValue))
        return 1;
    for (WORD i = wRow + 1; i < count && pRows[i].wTarget == 0; ++i)
        if (SameValue(sourceValue(i), pRows[i].wSourceValue))
            return 1;
    return 0;
}

} // namespace

WORD FindRuleRowOfControl(WORD wControl)
{
    return FirstControlRuleRow(wControl, GetUiTableCounts().wControlRules);
}

BOOL IsControlEnabled(WORD wControl)
{
    const WORD row = FindRuleRowOfControl(wControl);
    if (row != kNoRuleRow)
        return static_cast<BOOL>(GetControlRuleRows()[row].dwState);
    return FindUiItem(wControl) != nullptr ? TRUE : FALSE;
}

WORD GetControlRuleSource(WORD wControl)
{
    const WORD row = FindRuleRowOfControl(wControl);
    if (row == kNoRuleRow)
        return 0xFFFF;
    const WORD wSource = GetControlRuleRows()[row].wSource;
    return wSource != 0 ? wSource : 0xFFFF;
}

DWORD MatchRuleRow(WORD wRow)
{
    const CONTROL_RULE* pRows = GetControlRuleRows();
    const WORD count = GetUiTableCounts().wControlRules;
    if (wRow >= count)
        return 0;
    return MatchRows(pRows, count, wRow, [pRows](WORD i) { return GetItemValue(pRows[i].wSource); });
}

// EvaluateControlRule with match(row) for MatchRuleRow(row); wRow lies in the table.
template <typename Match>
static void EvaluateRows(CONTROL_RULE* pRows, WORD count, WORD wRow, Match match)
{
    const WORD wTarget = pRows[wRow].wTarget;
    const bool isAnd = pRows[wRow].wKind == kRuleAnd;
    DWORD result = 0;
    DWORD seen = 0;
    // Once per call: a row of level 1 or below, or whose governor has no row, keeps what an earlier row left.
    DWORD sourceEnabled = 1;
    const WORD first = FirstControlRuleRow(wTarget, count);
    for (WORD i = first; i != kNoRuleRow; i = NextControlRuleRow(i, count)) {
        if (pRows[i].wLevel > 1) {
            const WORD governor = GoverningRuleRow(i, count);
            if (governor != kNoRuleRow)
                sourceEnabled = pRows[governor].dwState;
        }
        const DWORD matched = sourceEnabled == 1 && match(i) == 1 ? 1 : 0;
        if (isAnd)
            result = seen == 0 ? matched : (result & matched);
        else
            result |= matched;
        ++seen;
    }
    for (WORD i = first; i != kNoRuleRow; i = NextControlRuleRow(i, count))
        pRows[i].dwState = result;
}

void EvaluateControlRule(WORD wRow)
{
    CONTROL_RULE* pRows = GetControlRuleRows();
    const WORD count = GetUiTableCounts().wControlRules;
    if (wRow >= count)
        return;
    EvaluateRows(pRows, count, wRow, MatchRuleRow);
}

void SetControlRuleEnabled(WORD wControl, DWORD dwState)
{
    if (wControl == 0)
        return;
    CONTROL_RULE* pRows = GetControlRuleRows();
    const WORD count = GetUiTableCounts().wControlRules;
    for (WORD i = FirstControlRuleRow(wControl, count); i != kNoRuleRow; i = NextControlRuleRow(i, count))
        pRows[i].dwState = dwState;
}

// EvaluateOptionRules with holds(row) for whether the row's condition holds.
template <typename Holds>
static void EvaluateOptionRows(OPTION_RULE* pRows, WORD count, Holds holds)
{
    for (WORD i = 0; i < count; ++i)
        pRows[i].dwResult = 0;
    WORD first = 0;
    while (first < count) {
        WORD end = first + 1;
        while (end < count && pRows[end].wFeature == 0)
            ++end;
        // The alternatives in order; a chain code 1 starts an AND chain that takes in the rows coded 2 or 3.
        bool satisfied = false;
        for (WORD p = first; p < end && !satisfied;) {
            bool held = holds(p);
            const bool chain = pRows[p].wChain == 1;
            ++p;
            while (chain && p < end && (pRows[p].wChain == 2 || pRows[p].wChain == 3)) {
                held = held && holds(p);
                ++p;
            }
            satisfied = held;
        }
        for (WORD i = first; i < end; ++i)
            pRows[i].dwResult = satisfied ? 1 : 0;
        first = end;
    }
}

void EvaluateOptionRules(UI_STATE*)
{
    OPTION_RULE* pRows = GetOptionRuleRows();
    EvaluateOptionRows(pRows, GetUiTableCounts().wOptionRules,
                       [pRows](WORD i) { return ValueMatches(pRows[i].wCondition, pRows[i].wConditionValue); });
}

void EvaluateThirdRules(UI_STATE*)
{
    THIRD_RULE* pRows = GetThirdRuleRows();
    const WORD count = GetUiTableCounts().wThirdRules;
    for (WORD i = 0; i < count; ++i)
        pRows[i].dwResult = 0;
    WORD first = 0;
    while (first < count) {
        WORD end = first + 1;
        while (end < count && pRows[end].wControl == 0)
            ++end;
        bool any = false;
        for (WORD i = first; i < end; ++i)
            any = any || ValueMatches(pRows[i].wCondition, pRows[i].wConditionValue);
        for (WORD i = first; i < end; ++i)
            pRows[i].dwResult = any ? 1 : 0;
        first = end;
    }
}

// The option rules' result for a control (its first row's); false when it has no rows.
static bool FindOptionRuleResult(WORD wControl, DWORD* pResult)
{
    const WORD row = FirstOptionRuleRow(wControl, GetUiTableCounts().wOptionRules);
    if (row == kNoRuleRow)
        return false;
    *pResult = GetOptionRuleRows()[row].dwResult;
    return true;
}

DWORD GetRuleTable2State(WORD wControl)
{
    DWORD result = 1;
    if (wControl != 0 && FindOptionRuleResult(wControl, &result))
        return result;
    return 1;
}

// The third table's result for a control; false when it has no rows for it.
static bool FindThirdRuleResult(WORD wControl, DWORD* pResult)
{
    const THIRD_RULE* pRows = GetThirdRuleRows();
    const WORD count = GetUiTableCounts().wThirdRules;
    for (WORD i = 0; i < count; ++i) {
        if (pRows[i].wControl == wControl) {
            *pResult = pRows[i].dwResult;
            return true;
        }
    }
    return false;
}

void UpdateControlRules(HWND hDlg, UI_STATE* pState)
{
    BindItemValues(pState);
    CONTROL_RULE* pRows = GetControlRuleRows();
    const WORD count = GetUiTableCounts().wControlRules;

    WORD topLevel = 1;
    for (WORD i = 0; i < count; ++i) {
        if (pRows[i].wTarget == 0)
            continue;
        pRows[i].dwState = 0;
        if (pRows[i].wLevel > topLevel)
            topLevel = pRows[i].wLevel;
    }

    CallbackStates callbacks = {};
    for (WORD i = 0; i < count; ++i) {
        const CONTROL_RULE& row = pRows[i];
        if (row.wTarget == 0 || row.wKind != kRuleCallback)
            continue;
        const RULE_CALLBACK pfn = row.pfnCallback;
        pRows[i].dwState = pfn != nullptr && pfn(hDlg, pState, row.wTarget, row.wPage) ? 1 : 0;
        callbacks[i / 32] |= pRows[i].dwState << (i % 32);
    }

    // The callbacks have run: from here on every row reads its controls' values as they are now.
    const UI_TABLE_COUNTS& counts = GetUiTableCounts();
    OPTION_RULE* pOptions = GetOptionRuleRows();
    THIRD_RULE* pThirds = GetThirdRuleRows();
    RuleInputValues values;
    values.Read();
    if (g_lastPass.valid && SameCounts(g_lastPass.counts, counts) && g_lastPass.callbacks == callbacks &&
        g_lastPass.values == values) {
        for (WORD i = 0; i < count; ++i)
            if (pRows[i].wTarget != 0)
                pRows[i].dwState = g_lastPass.controlStates[i];
        for (WORD i = 0; i < counts.wOptionRules; ++i)
            pOptions[i].dwResult = g_lastPass.optionResults[i];
        for (WORD i = 0; i < counts.wThirdRules; ++i)
            pThirds[i].dwResult = g_lastPass.thirdResults[i];
        return;
    }

    auto match = [pRows, count, &values](WORD i) {
        return MatchRows(pRows, count, i, [&values](WORD row) { return values.Source(row); });
    };

    // Level by level, each level's rows in table order.
    WORD ordered = 0;
    const WORD* pByLevel = ControlRulesByLevel(&ordered);
    for (WORD k = 0; k < ordered; ++k) {
        const WORD i = pByLevel[k];
        const CONTROL_RULE& row = pRows[i];
        if (i >= count || row.wLevel > topLevel)
            continue;
        if (row.wLevel == 0) {
            pRows[i].dwState = 1;
            continue;
        }
        if (row.wRowsMode == kRuleSeveralRows) {
            EvaluateRows(pRows, count, i, match);
            continue;
        }
        DWORD parent = 1;
        if (row.wLevel > 1) {
            const WORD governor = GoverningRuleRow(i, count);
            if (governor != kNoRuleRow)
                parent = pRows[governor].dwState;
        }
        pRows[i].dwState = parent == 1 && match(i) == 1 ? 1 : 0;
    }

    EvaluateOptionRows(pOptions, counts.wOptionRules, [pOptions, &values](WORD i) {
        return SameValue(values.Condition(i), pOptions[i].wConditionValue);
    });
    EvaluateThirdRules(pState);

    const WORD* pTargetOptionRows = TargetOptionRows();
    for (WORD i = 0; i < count; ++i) {
        const WORD wTarget = pRows[i].wTarget;
        if (wTarget == 0)
            continue;
        DWORD state = pRows[i].dwState;
        // The first option row of the whole table: one at or past the counted rows means none among them.
        const WORD optionRow = pTargetOptionRows[i];
        if (optionRow < counts.wOptionRules)
            state = state == 1 && pOptions[optionRow].dwResult == 1 ? 1 : 0;
        DWORD third = 0;
        if (counts.wThirdRules != 0 && FindThirdRuleResult(wTarget, &third))
            state = state == 1 && third == 1 ? 1 : 0;
        pRows[i].dwState = state != 0 ? 1 : 0;
    }

    g_lastPass.counts = counts;
    g_lastPass.callbacks = callbacks;
    g_lastPass.values = values;
    for (WORD i = 0; i < count; ++i)
        g_lastPass.controlStates[i] = pRows[i].dwState;
    for (WORD i = 0; i < counts.wOptionRules; ++i)
        g_lastPass.optionResults[i] = pOptions[i].dwResult;
    for (WORD i = 0; i < counts.wThirdRules; ++i)
        g_lastPass.thirdResults[i] = pThirds[i].dwResult;
    g_lastPass.valid = true;
}

void EnablePageControls(HWND hDlg, UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    const WORD wPage = pState->CurrentDialogId;
    const CONTROL_RULE* pRows = GetControlRuleRows();
    const WORD count = GetUiTableCounts().wControlRules;
    for (WORD i = 0; i < count; ++i) {
        if (pRows[i].wTarget == 0 || pRows[i].wPage != wPage)
            continue;
        // A target may sit in another dialog or in no template: EnableWindow on a null window does nothing.
        EnableWindow(GetDlgItem(hDlg, pRows[i].wTarget), static_cast<BOOL>(pRows[i].dwState));
    }
}

// The id and state word of every row of one table, as SaveRuleStates keeps them.
template <typename Row>
static RULE_STATE_ENTRY* SaveTable(const Row* pRows, WORD count, WORD Row::*id, DWORD Row::*state)
{
    if (count == 0)
        return nullptr;
    auto* pEntries = static_cast<RULE_STATE_ENTRY*>(AllocLockedBlock(count * sizeof(RULE_STATE_ENTRY)));
    if (pEntries == nullptr)
        return nullptr;
    for (WORD i = 0; i < count; ++i) {
        pEntries[i].wId = pRows[i].*id;
        pEntries[i].dwState = pRows[i].*state;
    }
    return pEntries;
}

template <typename Row>
static void RestoreTable(Row* pRows, WORD count, WORD Row::*id, DWORD Row::*state, const RULE_STATE_ENTRY* pEntries)
{
    if (pEntries == nullptr)
        return;
    for (WORD i = 0; i < count; ++i)
        if (pEntries[i].wId == pRows[i].*id)   // an entry that does not fit its row is not written back
            pRows[i].*state = pEntries[i].dwState;
}

void SaveRuleStates(RULE_STATE_ENTRY** ppControl, RULE_STATE_ENTRY** ppOption, RULE_STATE_ENTRY** ppThird)
{
    const UI_TABLE_COUNTS& counts = GetUiTableCounts();
    if (ppControl != nullptr)
        *ppControl = SaveTable(GetControlRuleRows(), counts.wControlRules, &CONTROL_RULE::wTarget,
                               &CONTROL_RULE::dwState);
    if (ppOption != nullptr)
        *ppOption = SaveTable(GetOptionRuleRows(), counts.wOptionRules, &OPTION_RULE::wFeature, &OPTION_RULE::dwResult);
    if (ppThird != nullptr)
        *ppThird = SaveTable(GetThirdRuleRows(), counts.wThirdRules, &THIRD_RULE::wControl, &THIRD_RULE::dwResult);
}

void RestoreRuleStates(const RULE_STATE_ENTRY* pControl, const RULE_STATE_ENTRY* pOption,
                       const RULE_STATE_ENTRY* pThird)
{
    const UI_TABLE_COUNTS& counts = GetUiTableCounts();
    RestoreTable(GetControlRuleRows(), counts.wControlRules, &CONTROL_RULE::wTarget, &CONTROL_RULE::dwState, pControl);
    RestoreTable(GetOptionRuleRows(), counts.wOptionRules, &OPTION_RULE::wFeature, &OPTION_RULE::dwResult, pOption);
    RestoreTable(GetThirdRuleRows(), counts.wThirdRules, &THIRD_RULE::wControl, &THIRD_RULE::dwResult, pThird);
}

void FreeRuleStates(RULE_STATE_ENTRY** ppControl, RULE_STATE_ENTRY** ppOption, RULE_STATE_ENTRY** ppThird)
{
    for (RULE_STATE_ENTRY** pp : { ppControl, ppOption, ppThird }) {
        if (pp == nullptr || *pp == nullptr)
            continue;
        FreeLockedBlock(*pp);
        *pp = nullptr;
    }
}
