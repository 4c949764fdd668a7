// The lookup dialogs' styles: the list alone, or the list with the word-search panel.
#pragma once

namespace framework {

enum pgStyle { pgSingle, pgWordSearch };

}  // namespace framework
