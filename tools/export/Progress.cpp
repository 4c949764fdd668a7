#include "Progress.h"

void Progress::Row(long long row, long long total) {
    if (total < 1000) {
        return;
    }
    int percent = static_cast<int>(100 * row / total);
    if (style_ == Style::Lines) {
        if (batch_) {
            return;
        }
        percent -= percent % 10;
        if (percent == 0) {
            return;
        }
    }
    if (percent == percent_) {
        return;
    }
    percent_ = percent;
    if (batch_) {
        ShowDocuments(boxes_ + row);
        return;
    }
    if (style_ == Style::Lines) {
        err_ << "velqa-export: " << percent << "% (" << row << "/" << total << ")\n" << std::flush;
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
    const bool inPlace = style_ == Style::InPlace;
    err_ << (inPlace ? "\r" : "") << "velqa-export: " << done_ << "/" << count_ << " documentos, "
         << boxes << " caixas gravadas" << (inPlace ? "" : "\n") << std::flush;
    shown_ = inPlace;
}

void Progress::End() {
    if (shown_) {
        err_ << "\n";
        shown_ = false;
    }
    percent_ = -1;
}
