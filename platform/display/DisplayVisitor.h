#pragma once

namespace platform {

class Container;
class Image;
class Quad;
class TextField;
class Mesh;

/// Double dispatch over the drawable kinds (the renderer is one visitor).
class DisplayVisitor {
public:
    virtual ~DisplayVisitor() = default;
    virtual void visit(Container& container) = 0;
    virtual void visit(Image& image) = 0;
    virtual void visit(Quad& quad) = 0;
    virtual void visit(TextField& field) = 0;
    virtual void visit(Mesh& mesh) = 0;
};

} // namespace platform
