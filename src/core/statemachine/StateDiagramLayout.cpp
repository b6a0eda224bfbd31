#include "statemachine/StateDiagramLayout.h"

#include <gvc.h>

#include <cmath>
#include <mutex>
#include <string>

extern "C" gvplugin_library_t gvplugin_dot_layout_LTX_library;

namespace kt7 {

namespace {

// The library takes names and values as writable C strings that it copies.
void Set(void* object, const char* name, const std::string& value) {
    agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.c_str()), const_cast<char*>(""));
}

std::string Inches(double units) {
    return std::to_string(units / 72.0);
}

// A label of exactly the painter's size: an empty fixed-size table, so the library never measures
// text with fonts of its own.
char* LabelBox(Agraph_t* graph, const StateDiagramEdge& edge) {
    const std::string width = std::to_string(static_cast<int>(std::ceil(edge.labelWidth)));
    const std::string height = std::to_string(static_cast<int>(std::ceil(edge.labelHeight)));
    std::string html =
        "<TABLE BORDER=\"0\" CELLBORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"><TR>"
        "<TD FIXEDSIZE=\"TRUE\" WIDTH=\"" +
        width + "\" HEIGHT=\"" + height + "\"></TD></TR></TABLE>";
    return agstrdup_html(graph, html.data());
}

struct Flip {
    boxf box;
    DiagramPoint operator()(pointf p) const { return {p.x - box.LL.x, box.UR.y - p.y}; }
};

void ReadPositions(Agraph_t* graph, const std::vector<Agnode_t*>& nodes, const std::vector<Agedge_t*>& edges,
                   StateDiagram& diagram) {
    const Flip flip{GD_bb(graph)};
    diagram.width = flip.box.UR.x - flip.box.LL.x;
    diagram.height = flip.box.UR.y - flip.box.LL.y;
    for (size_t i = 0; i < nodes.size(); ++i) diagram.nodes[i].center = flip(ND_coord(nodes[i]));
    for (size_t i = 0; i < edges.size(); ++i) {
        StateDiagramEdge& edge = diagram.edges[i];
        edge.curve.clear();
        const splines* route = ED_spl(edges[i]);
        if (route == nullptr) continue;
        for (int b = 0; b < route->size; ++b) {
            const bezier& piece = route->list[b];
            for (int p = 0; p < piece.size; ++p) edge.curve.push_back(flip(piece.list[p]));
            edge.arrowTip = piece.eflag ? flip(piece.ep) : edge.curve.back();
        }
        if (ED_label(edges[i]) != nullptr) edge.labelCenter = flip(ED_label(edges[i])->pos);
    }
}

}  // namespace

bool LayOutStateDiagram(StateDiagram& diagram) {
    // The library keeps global state while it lays out; one layout at a time.
    static std::mutex libraryInUse;
    const std::lock_guard<std::mutex> lock(libraryInUse);

    // Only the layered layout engine, linked in: no plugin configuration is read.
    const lt_symlist_t builtins[] = {{"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
                                     {nullptr, nullptr}};
    GVC_t* context = gvContextPlugins(builtins, 0);
    char name[] = "states";
    Agraph_t* graph = agopen(name, Agdirected, nullptr);
    Set(graph, "nodesep", "0.35");
    Set(graph, "ranksep", "0.45");
    std::vector<Agnode_t*> nodes;
    for (const StateDiagramNode& node : diagram.nodes) {
        std::string id = std::to_string(node.state);
        Agnode_t* n = agnode(graph, id.data(), 1);
        Set(n, "shape", "box");
        Set(n, "fixedsize", "true");
        Set(n, "label", "");
        Set(n, "width", Inches(node.width));
        Set(n, "height", Inches(node.height));
        nodes.push_back(n);
    }
    std::vector<Agedge_t*> edges;
    Agsym_t* label = agattr(graph, AGEDGE, const_cast<char*>("label"), const_cast<char*>(""));
    for (const StateDiagramEdge& edge : diagram.edges) {
        Agnode_t* from = nodes[diagram.NodeOf(edge.from)];
        Agnode_t* to = nodes[diagram.NodeOf(edge.to)];
        std::string id = std::to_string(edges.size());
        Agedge_t* e = agedge(graph, from, to, id.data(), 1);
        agxset(e, label, LabelBox(graph, edge));
        edges.push_back(e);
    }
    const bool laidOut = gvLayout(context, graph, "dot") == 0;
    if (laidOut) {
        ReadPositions(graph, nodes, edges, diagram);
        gvFreeLayout(context, graph);
    }
    agclose(graph);
    gvFreeContext(context);
    return laidOut;
}

}  // namespace kt7
