#pragma once
// A camera of the scene: what it renders (a culling mask of render layers, bit n for layer n),
// whether it also renders a depth texture, and its lens. The main camera is the one the window
// draws through and the camera brain moves.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {

class Scene;

class Camera final : public Component {
public:
    static constexpr const char* TypeName = "Camera";
    static constexpr bool ListedInScene = true;

    enum class Projection { Perspective, Orthographic };

    /// The first active, enabled camera marked main; failing that the first active, enabled
    /// camera; nullptr if there is none.
    static Camera* Main(const Scene& scene);

    /// Bit n set: render layer n is drawn. -1 (all bits) draws everything.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool RendersLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1) != 0;
    }
    bool DepthTexture() const { return _depthTexture; }
    void SetDepthTexture(bool on) { _depthTexture = on; }

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    bool IsOrthographic() const { return _projection == Projection::Orthographic; }
    /// Vertical field of view in degrees (perspective).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the view's height in world units (orthographic).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearPlane() const { return _near; }
    float FarPlane() const { return _far; }
    bool IsMarkedMain() const { return _main; }

    void Reflect(Reflector& r) override {
        r.Field("_main", _main);
        r.Field("_cullingMask", _cullingMask, Range::Mask());
        r.Field("_depthTexture", _depthTexture);
        r.Field("_projection", _projection);
        r.Field("_fieldOfView", _fieldOfView, Range{1, 179});
        r.Field("_orthographicSize", _orthographicSize, Range{0.001, 1e6});
        r.Field("_near", _near, Range{0.001, 1e6});
        r.Field("_far", _far, Range{0.01, 1e7});
    }

private:
    bool _main = true;
    int _cullingMask = -1;
    bool _depthTexture = false;
    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
};

template <>
struct EnumNames<Camera::Projection> {
    static std::vector<std::pair<std::string, int>> Get() {
        return {{"Perspective", 0}, {"Orthographic", 1}};
    }
};

}  // namespace Engine
