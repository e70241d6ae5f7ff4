// The least a program can do with a reminder file: reads its 82-byte records in large blocks,
// takes the day and the month from the front of each date text (day first, as in "dd/MM/yyyy")
// and prints the names of today's reminders, nothing else. It is the yardstick of the terminal
// path's cost.
//
//   bare_reader FILE DAY MONTH
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t RecordSize = 82;
constexpr std::size_t NameLengthAt = 0;
constexpr std::size_t NameAt = 1;
constexpr std::size_t DateLengthAt = 51;
constexpr std::size_t DateAt = 52;
constexpr std::size_t RecordsABlock = 4096;

// The number at the front of text, and where it ends.
int leadingNumber(const unsigned char*& text, const unsigned char* end) {
    int value = 0;
    while (text < end && *text >= '0' && *text <= '9') {
        value = value * 10 + (*text++ - '0');
    }
    return value;
}

void printIfOn(const unsigned char* record, int day, int month) {
    const unsigned char* date = record + DateAt;
    const unsigned char* end = date + record[DateLengthAt];
    if (leadingNumber(date, end) != day || date == end) {
        return;
    }
    ++date;
    if (leadingNumber(date, end) == month) {
        std::fwrite(record + NameAt, 1, record[NameLengthAt], stdout);
        std::fputc('\n', stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: bare_reader FILE DAY MONTH\n", stderr);
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 2;
    }
    const int day = std::atoi(argv[2]);
    const int month = std::atoi(argv[3]);
    std::vector<unsigned char> block(RecordSize * RecordsABlock);
    std::size_t read = 0;
    while ((read = std::fread(block.data(), RecordSize, RecordsABlock, file)) > 0) {
        for (std::size_t i = 0; i < read; ++i) {
            printIfOn(block.data() + i * RecordSize, day, month);
        }
    }
    std::fclose(file);
    return 0;
}
