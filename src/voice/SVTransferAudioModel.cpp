#include "voice/SVTransferAudioModel.h"

#include "General/QZKit/NSString+QZ.h"

SVTransferAudioModel::SVTransferAudioModel() : idStr_(NSStringQZ::getTimeStr()) {}

const QZFieldList<SVTransferAudioModel>& SVTransferAudioModel::fieldList() {
    static const auto list =
        QZFieldList<SVTransferAudioModel>()
            .field("idStr", &SVTransferAudioModel::idStr, &SVTransferAudioModel::setIdStr)
            .field("path", &SVTransferAudioModel::path, &SVTransferAudioModel::setPath)
            .field("updateTime", &SVTransferAudioModel::updateTime, &SVTransferAudioModel::setUpdateTime)
            .field("result", &SVTransferAudioModel::result, &SVTransferAudioModel::setResult)
            .field("status", &SVTransferAudioModel::status, &SVTransferAudioModel::setStatus);
    return list;
}
