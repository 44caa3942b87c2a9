// What the image providers ask of the camera adapter. Live view owns this interface so that it
// includes nothing of the adapter above it; the adapter publishes its implementation with itself
// (setGlobalLiveViewLink, liveview/liveview_globals.h). Called on the GUI thread.
#pragma once

#include <QString>

#include <krvptpif.h>

namespace karvotether {

class LiveViewLink {
public:
    virtual ~LiveViewLink() = default;

    // The newest frame information of the selected camera's live view.
    virtual KRV_STRUCT_LIVEVIEW_INFO selectedLiveViewInfo() const = 0;
    // The last picture saved on the PC that the preview shows; empty with none.
    virtual QString pcSavedFilePath() const = 0;
};

}  // namespace karvotether
