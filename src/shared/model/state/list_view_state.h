#pragma once
// Zoom factor of the list windows' sheet Picture2 (their texts and dimension texts grow with it).
namespace qrt95 {

struct ListViewState {
    float ListRitu = 1;
};

inline ListViewState& listView()
{
    static ListViewState s;
    return s;
}

inline void resetListView() { listView() = ListViewState{}; }

} // namespace qrt95
