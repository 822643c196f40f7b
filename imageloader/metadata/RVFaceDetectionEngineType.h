#pragma once

#include <QtGlobal>

/// Who found a face; stored with each face in the text form, so the values are fixed.
enum RVFaceDetectionEngineType : qint32 {
    FACE_DETECTION_ENGINE_NONE = 0,               ///< a default face position
    FACE_DETECTION_ENGINE_FUJIFILM_MAKERNOTE = 1, ///< read from a Fujifilm maker note
    FACE_DETECTION_ENGINE_CANON_MAKERNOTE = 2,    ///< read from a Canon maker note
    FACE_DETECTION_ENGINE_HELPER = 3              ///< found by the face detection helper program
};
