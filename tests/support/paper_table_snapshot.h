#pragma once
// paper_table_snapshot.h - the paper table is process-wide and changes in place (user sizes, their names and
// size texts): a test that changes it holds a snapshot, which puts the table back as it found it.
#include "settings/paper/paper_table.h"

#include <algorithm>
#include <vector>

class PaperTableSnapshot {
public:
    PaperTableSnapshot() : m_saved(GetPaperRows(), GetPaperRows() + kPaperRowCount + 1) {}
    ~PaperTableSnapshot() { std::copy(m_saved.begin(), m_saved.end(), GetPaperRows()); }
    PaperTableSnapshot(const PaperTableSnapshot&) = delete;
    PaperTableSnapshot& operator=(const PaperTableSnapshot&) = delete;

private:
    std::vector<PAPER_SIZE_ENTRY> m_saved;
};
