#include "statemachine/StateDiagramLayout.h"

#include <gvc.h>

#include <algorithm>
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

// The transitions that close a cycle, found depth first from the states in order (state 1 first), so
// the main flow runs down the drawing. They are handed to the library turned round, which leaves it
// an acyclic graph: its own cycle breaking loses memory.
std::vector<bool> BackEdges(const StateDiagram& diagram) {
    enum class Visit { New, Open, Done };
    std::vector<Visit> visit(diagram.nodes.size(), Visit::New);
    std::vector<bool> back(diagram.edges.size(), false);
    struct Frame {
        int node;
        size_t nextEdge;
    };
    for (size_t root = 0; root < diagram.nodes.size(); ++root) {
        if (visit[root] != Visit::New) continue;
        std::vector<Frame> stack = {{static_cast<int>(root), 0}};
        visit[root] = Visit::Open;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.nextEdge == diagram.edges.size()) {
                visit[frame.node] = Visit::Done;
                stack.pop_back();
                continue;
            }
            const size_t e = frame.nextEdge++;
            const StateDiagramEdge& edge = diagram.edges[e];
            if (edge.from != diagram.nodes[frame.node].state || edge.from == edge.to) continue;
            const int target = diagram.NodeOf(edge.to);
            if (visit[target] == Visit::Open) {
                back[e] = true;
            } else if (visit[target] == Visit::New) {
                visit[target] = Visit::Open;
                stack.push_back({target, 0});
            }
        }
    }
    return back;
}

struct Flip {
    boxf box;
    DiagramPoint operator()(pointf p) const { return {p.x - box.LL.x, box.UR.y - p.y}; }
};

void ReadPositions(Agraph_t* graph, const std::vector<Agnode_t*>& nodes, const std::vector<Agedge_t*>& edges,
                   const std::vector<bool>& back, StateDiagram& diagram) {
    const Flip flip{GD_bb(graph)};
    diagram.width = flip.box.UR.x - flip.box.LL.x;
    diagram.height = flip.box.UR.y - flip.box.LL.y;
    for (size_t i = 0; i < nodes.size(); ++i) diagram.nodes[i].center = flip(ND_coord(nodes[i]));
    for (size_t i = 0; i < edges.size(); ++i) {
        StateDiagramEdge& edge = diagram.edges[i];
        edge.curve.clear();
        const splines* route = ED_spl(edges[i]);
        if (route == nullptr || route->size == 0) continue;
        for (int b = 0; b < route->size; ++b) {
            const bezier& piece = route->list[b];
            for (int p = 0; p < piece.size; ++p) edge.curve.push_back(flip(piece.list[p]));
        }
        // A turned-round transition is routed from its next state, with the arrow head at the start.
        const bezier& first = route->list[0];
        const bezier& last = route->list[route->size - 1];
        if (back[i]) {
            std::reverse(edge.curve.begin(), edge.curve.end());
            edge.arrowTip = first.sflag ? flip(first.sp) : edge.curve.back();
        } else {
            edge.arrowTip = last.eflag ? flip(last.ep) : edge.curve.back();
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
    const std::vector<bool> back = BackEdges(diagram);
    std::vector<Agedge_t*> edges;
    Agsym_t* label = agattr(graph, AGEDGE, const_cast<char*>("label"), const_cast<char*>(""));
    for (const StateDiagramEdge& edge : diagram.edges) {
        Agnode_t* from = nodes[diagram.NodeOf(edge.from)];
        Agnode_t* to = nodes[diagram.NodeOf(edge.to)];
        const bool turned = back[edges.size()];
        std::string id = std::to_string(edges.size());
        Agedge_t* e = agedge(graph, turned ? to : from, turned ? from : to, id.data(), 1);
        if (turned) Set(e, "dir", "back");
        char* box = LabelBox(graph, edge);
        agxset(e, label, box);
        agstrfree(graph, box);
        edges.push_back(e);
    }
    const bool laidOut = gvLayout(context, graph, "dot") == 0;
    if (laidOut) {
        ReadPositions(graph, nodes, edges, back, diagram);
        gvFreeLayout(context, graph);
    }
    agclose(graph);
    gvFreeContext(context);
    return laidOut;
}

}  // namespace kt7
