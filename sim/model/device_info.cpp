// The DeviceInfo dataset, read off the camera's own tables.
#include "model/camera.h"
#include "model/datasets.h"

namespace krv::sim {

std::vector<uint8_t> deviceInfoDataset(const Camera& camera) {
    const CameraIdentity& id = camera.identity();
    DeviceInfoData d;
    d.standardVersion = 100;
    d.vendorExtensionId = 0x00000006;
    d.vendorExtensionVersion = 100;
    d.vendorExtensionDesc = "krv: 1.0";
    d.functionalMode = 0;
    d.operations = camera.operationCodes();
    d.events = camera.eventCodes();
    // The camera's settings are vendor items, not PTP device properties: it answers no
    // property operation, so it lists no property.
    d.imageFormats = {0x3801};
    d.manufacturer = id.manufacturer;
    d.model = id.model;
    d.deviceVersion = id.firmware;
    d.serialNumber = id.serial;
    return buildDeviceInfo(d);
}

}  // namespace krv::sim
