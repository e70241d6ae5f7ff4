#pragma once

#include <string>
#include <vector>

class ReminderTable;

// Shows the list in the desktop's text editor through private temporary text files. Each
// showing writes a file of its own, so an editor still open on an earlier one keeps its text;
// all of them are removed when this object goes, at the end of the program.
class ListInTextEditor {
public:
    ListInTextEditor() = default;
    ~ListInTextEditor();
    ListInTextEditor(const ListInTextEditor&) = delete;
    ListInTextEditor& operator=(const ListInTextEditor&) = delete;

    // Writes the shown list to a new temporary file and opens it; an error box names the file
    // when the desktop has no program to open it.
    void show(const ReminderTable& table);

private:
    std::vector<std::string> m_files;
};
