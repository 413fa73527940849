#pragma once
// The two files of a shadow duel as a player receives them: the shadow-opponent file, played on the
// shadow-play screen, and the results file, loaded on the shadow-complete screen. Each has its name
// proposed in the open-file dialog and its saved location among the vitals.

#include <cstddef>
#include <string>

#include "core/records/RecordTypes.h"
#include "core/records/Words.h"

namespace mk {

enum class ShadowFileKind { Opponent, Results };

inline const std::string ShadowFileFilter = "Text Documents (*.txt)|*.txt";

inline const std::string& ProposedFileName(ShadowFileKind kind) {
    return kind == ShadowFileKind::Opponent ? ShadowOpponentFileName : ShadowResultsFileName;
}

// The vitals field that holds the kind's saved path (file-system text, blank until set).
inline std::size_t SavedPathField(ShadowFileKind kind) {
    return kind == ShadowFileKind::Opponent ? VitalsField::ShadowPlayFolder
                                            : VitalsField::ShadowCompleteFolder;
}

} // namespace mk
