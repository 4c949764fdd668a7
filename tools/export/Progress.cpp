#include "Progress.h"

void Progress::Row(long long row, long long total) {
    if (total < 1000) {
        return;
    }
    const int percent = static_cast<int>(100 * row / total);
    if (percent == percent_) {
        return;
    }
    percent_ = percent;
    if (batch_) {
        ShowDocuments(boxes_ + row);
        return;
    }
    err_ << "\rvelqa-export: " << percent << "% (" << row << "/" << total << ")" << std::flush;
    shown_ = true;
}

void Progress::Documents(int done, int count, long long boxes) {
    batch_ = true;
    done_ = done;
    count_ = count;
    boxes_ = boxes;
    percent_ = -1;
    ShowDocuments(boxes);
}

void Progress::ShowDocuments(long long boxes) {
    err_ << "\rvelqa-export: " << done_ << "/" << count_ << " documentos, " << boxes
         << " caixas gravadas" << std::flush;
    shown_ = true;
}

void Progress::End() {
    if (shown_) {
        err_ << "\n";
        shown_ = false;
    }
    percent_ = -1;
}
